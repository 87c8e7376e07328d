/*
 * Moves a clip's time forward and raises its events through one cursor, `nextEvent`, into the
 * clip's time-sorted list. Play, CrossFade and hand-overs all go through Begin, which resets the
 * clock and cursor and bumps `playCount`. Update feeds scaled frame time to Advance, which has
 * AdvanceClip move the fade and the clip and call RaiseDue. Listeners may start another clip from
 * inside an event, so code that raises events compares `playCount` afterwards and stops if it
 * changed.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AnimationClip* Animator::FindClip(const std::string& name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name)
            return &clip;
    }
    return nullptr;
}

bool Animator::Play(const std::string& name) {
    return Begin(name, 0);
}

// With duplicate names the first clip wins. The state is fully set before RaiseDue runs, because
// events at time 0 are raised from within this call and their listeners may call Play again.
bool Animator::Begin(const std::string& name, float blendSeconds) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != name)
            continue;
        // RaiseDue stops at the first event that is not yet due, so the list must be in time
        // order. The stable sort keeps events with equal times in the order they were listed.
        std::stable_sort(
            clips[i].events.begin(), clips[i].events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        fading = blendSeconds > 0 ? current : -1;
        fadingTime = clipTime;
        fadeSeconds = blendSeconds;
        fadeElapsed = 0;
        current = static_cast<int>(i);
        clipTime = 0;
        nextEvent = 0;
        ++playCount;
        RaiseDue();
        return true;
    }
    return false;
}

bool Animator::CrossFade(const std::string& name, float transitionSeconds) {
    return Begin(name, std::max(transitionSeconds, 0.0f));
}

// `clips` is public and can shrink, so the index is checked against its size on each call.
const AnimationClip* Animator::FadingClip() const {
    return fading >= 0 && fading < static_cast<int>(clips.size()) ? &clips[fading] : nullptr;
}

float Animator::FadingNormalizedTime() const {
    const AnimationClip* clip = FadingClip();
    return clip && clip->length > 0 ? fadingTime / clip->length : 1;
}

float Animator::FadeWeight() const {
    return FadingClip() && fadeSeconds > 0 ? Clamp01(fadeElapsed / fadeSeconds) : 1;
}

// The clip being left keeps moving, wrapping or holding its end, but raises nothing. A 0.25 s fade
// stepped by 0.1 s ends on the third step, at 0.3.
void Animator::AdvanceFade(float seconds) {
    const AnimationClip* clip = FadingClip();
    if (!clip)
        return;
    fadeElapsed += seconds;
    if (fadeElapsed >= fadeSeconds) {
        fading = -1;
        return;
    }
    fadingTime += seconds;
    if (clip->length > 0)
        fadingTime =
            clip->loop ? std::fmod(fadingTime, clip->length) : std::min(fadingTime, clip->length);
}

const AnimationClip* Animator::CurrentClip() const {
    return current >= 0 && current < static_cast<int>(clips.size()) ? &clips[current] : nullptr;
}

const std::string& Animator::CurrentClipName() const {
    static const std::string none;
    const AnimationClip* clip = CurrentClip();
    return clip ? clip->name : none;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->length <= 0)
        return 1;
    return clipTime / clip->length;
}

bool Animator::IsPlaying() const {
    const AnimationClip* clip = CurrentClip();
    return clip && (clip->loop || clipTime < clip->length);
}

void Animator::RaiseDue() {
    unsigned play = playCount;
    while (const AnimationClip* clip = CurrentClip()) {
        if (nextEvent >= clip->events.size() || clip->events[nextEvent].time > clipTime)
            return;
        // The name is copied and the cursor moved on before the call, since a listener that starts
        // a clip resets the cursor and may alter the list.
        std::string name = clip->events[nextEvent++].name;
        onEvent.Invoke(name);
        if (play != playCount)
            return;
    }
}

// Time left over when a clip ends is spent in the next one: a 1 s clip at 0.9 moved by 0.3 hands
// about 0.2 to its successor.
void Animator::Advance(float seconds) {
    for (int hop = 0; hop <= MAX_HAND_OVERS && seconds > 0; ++hop) {
        const AnimationClip* clip = CurrentClip();
        unsigned play = playCount;
        float left = AdvanceClip(seconds);
        // The -1 test must come first, as it also covers having no current clip, where `clip` is
        // null.
        if (left < 0 || play != playCount || clip->next.empty() || !FindClip(clip->next))
            return;
        Begin(clip->next, clip->nextBlend);
        seconds = left;
    }
}

float Animator::AdvanceClip(float seconds) {
    const AnimationClip* clip = CurrentClip();
    if (!clip || seconds <= 0)
        return -1;
    AdvanceFade(seconds);
    unsigned play = playCount;
    clipTime += seconds;
    // A looping clip with no length takes this path too; the cycle loop below would never finish
    // for it.
    if (!clip->loop || clip->length <= 0) {
        float left = clip->length > 0 ? clipTime - clip->length : -1;
        clipTime = clip->length > 0 ? std::min(clipTime, clip->length) : clipTime;
        RaiseDue();
        return left;
    }
    // Each whole cycle passed raises the rest of this cycle's events, then starts afresh.
    while (clipTime >= clip->length) {
        // With length 1, a time of 2.3 carries 1.3 and then 0.3, so two cycle ends are passed.
        // Holding the time at the length lets RaiseDue raise just this cycle's remaining events.
        float carried = clipTime - clip->length;
        clipTime = clip->length;
        RaiseDue();
        // Checked before the time and cursor are written, or they would overwrite those of the
        // clip a listener just started.
        if (play != playCount)
            return -1;
        clipTime = carried;
        nextEvent = 0;
    }
    RaiseDue();
    return -1;
}

void Animator::Start() {
    if (current < 0 && !defaultClip.empty())
        Play(defaultClip);
}

// A speed of zero or below freezes the clip and its fade, as Advance ignores steps that are not
// positive.
void Animator::Update() {
    Advance(Time::deltaTime() * speed);
}

void Animator::SetBool(const std::string& name, bool value) {
    for (auto& [flag, state] : flags) {
        if (flag == name) {
            state = value;
            return;
        }
    }
    flags.emplace_back(name, value);
}

// A flag that was never set reads as false.
bool Animator::GetBool(const std::string& name) const {
    for (const auto& [flag, state] : flags) {
        if (flag == name)
            return state;
    }
    return false;
}

}  // namespace engine
