// Plays one clip at a time on a game object, in scaled time. Each play of a clip raises each of
// its named events exactly once, when play passes the event's time, however long the frames are
// and whatever the speed; a looping clip raises them once per cycle. A cross-fade keeps the clip
// it leaves running for the blend (for the pose only: its events are over). A clip that ends
// hands over to its `next` clip, if it names one, with that clip's events raised as usual.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {

class Animator : public Component {
  public:
    std::vector<AnimationClip> clips;
    float speed = 1;
    // Played on the first frame when nothing has been played before it (a figure's stance).
    std::string defaultClip;
    // Flags a figure's pose reads (such as "Run").
    std::vector<std::pair<std::string, bool>> flags;

    // Raised with the event's name as play passes it.
    Event<const std::string&> onEvent;

    const AnimationClip* FindClip(const std::string& name) const;
    // Starts the clip from its beginning; false (and nothing changes) when there is no such clip.
    bool Play(const std::string& name);
    // Starts the clip as Play does, blending over from the current clip for `transitionSeconds`
    // (0 cuts).
    bool CrossFade(const std::string& name, float transitionSeconds);
    // Moves play on by `seconds` of clip time, raising the events passed.
    void Advance(float seconds);

    const AnimationClip* CurrentClip() const;
    const std::string& CurrentClipName() const;
    float ClipTime() const { return clipTime; }
    // Time in the clip over its length, 1 at the end of a clip that does not loop.
    float NormalizedTime() const;
    bool IsPlaying() const;

    // The clip being blended away from, or none once the blend is over.
    const AnimationClip* FadingClip() const;
    float FadingNormalizedTime() const;
    // How far the blend has come: 0 all the old clip, 1 all the current one.
    float FadeWeight() const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    void Start() override;
    void Update() override;

  private:
    // A chain of clips that hand over in one step cannot go round for ever.
    static constexpr int MAX_HAND_OVERS = 8;
    bool Begin(const std::string& name, float fadeSeconds);
    // Moves the current clip on; the time left over once a clip without a loop ends, else -1.
    float AdvanceClip(float seconds);
    void AdvanceFade(float seconds);
    void RaiseDue();
    int fading = -1;
    float fadingTime = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    int current = -1;
    float clipTime = 0;
    size_t nextEvent = 0;
    // Changes with every Play, so a listener that starts a new clip ends the old one's events.
    unsigned playCount = 0;
};

}  // namespace engine
