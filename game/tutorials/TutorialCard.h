// One card of the simpler tutorial: enables, disables or re-binds buttons while it shows, and
// hands over to the next card.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorials/TutorialTypes.h"

#include <vector>

namespace BrevaneUtils::System::Tutorials {

class TutorialCard : public engine::Component {
  public:
    bool isFirstCard = false;
    std::vector<ButtonActionOverride> buttonActionOverrides;
    engine::Ref<TutorialCard> nextTutorialCard;

    void Start() override;
    void OnStartOfScope();
    void OnEndOfScope();

  private:
    static void ImplementButtonAction(const ButtonActionOverride& action);
};

}  // namespace BrevaneUtils::System::Tutorials
