// Tells the player, once, in the menu's message box, that the records file did not read and was
// kept aside. The file is read on the run's first arrival in the menu; what is to be said waits
// in the preferences until the box is free, so a quit before it shows still says it next time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/season/RecordsFile.h"

#include <optional>
#include <string>

class RecordsTroubleNotice : public engine::Component {
  public:
    static constexpr const char* PENDING_KEY = "RecordsTroubleNotice";
    static constexpr const char* HEADER = "Match records";

    // What the player is told of a read; none when nothing was kept aside.
    static std::optional<std::string> Message(const RecordsFile::Loaded& loaded);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnSceneLoaded(const engine::Scene& scene);

    bool read = false;
    bool inMenu = false;
};
