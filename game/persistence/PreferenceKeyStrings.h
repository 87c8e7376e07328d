// Every preference key the game keeps, each text equal to its constant's name, with the value
// read when the key is absent. Keys ending in '_' take the fixture index (decimal, unpadded).
#pragma once

#include <string>

class PreferenceKeyStrings {
  public:
    static constexpr const char* SFX = "SFX";
    static constexpr int SFX_DEFAULT = 1;
    static constexpr const char* VFX = "VFX";
    static constexpr int VFX_DEFAULT = 1;
    // Absent until the tutorial writes back its starting step.
    static constexpr const char* TutorialNum = "TutorialNum";
    static constexpr const char* InGameTutorialNum = "InGameTutorialNum";
    // Absent while the tutorial is not completed; 1 once it is.
    static constexpr const char* TutorialCompletedKey = "TutorialCompletedKey";
    static constexpr const char* InGameTutorialCompletedKey = "InGameTutorialCompletedKey";
    static constexpr const char* ReselectSponsor = "ReselectSponsor";
    static constexpr int ReselectSponsor_DEFAULT = 0;
    static constexpr const char* ShowAdvertisingButtonFlash = "ShowAdvertisingButtonFlash";
    static constexpr int ShowAdvertisingButtonFlash_DEFAULT = 0;
    static constexpr const char* GoBackToMerchandiseAdvertising = "GoBackToMerchandiseAdvertising";
    static constexpr int GoBackToMerchandiseAdvertising_DEFAULT = 0;
    // 1 once the hub's business of that level (the index) is launched.
    static constexpr const char* BusinessLaunched_ = "BusinessLaunched_";
    static constexpr int BusinessLaunched_DEFAULT = 0;

    // The club's batting order and the players it sends in to bat aggressively, one name a
    // line; absent until the lineup is first continued.
    static constexpr const char* BattingOrder = "BattingOrder";
    static constexpr const char* AggressiveBatters = "AggressiveBatters";

    static constexpr const char* NewSaveMethodUsed = "NewSaveMethodUsed";
    static constexpr int NewSaveMethodUsed_DEFAULT = 0;
    static constexpr const char* MatchNo = "MatchNo";
    static constexpr int MatchNo_DEFAULT = 0;
    static constexpr const char* SeasonNo = "SeasonNo";
    static constexpr int SeasonNo_DEFAULT = 0;
    static constexpr const char* MatchNationPoolCount = "MatchNationPoolCount";
    static constexpr int MatchNationPoolCount_DEFAULT = 0;
    static constexpr const char* MatchNationPool_ = "MatchNationPool_";
    static constexpr const char* MatchTargetList_ = "MatchTargetList_";
    static constexpr int MatchTargetList_DEFAULT = 0;
    static constexpr const char* PlayerMatchScoreList_ = "PlayerMatchScoreList_";
    static constexpr int PlayerMatchScoreList_DEFAULT = 0;
    static constexpr const char* WinStatusList_ = "WinStatusList_";
    static constexpr int WinStatusList_DEFAULT = 0;

    // "MatchTargetList_3" from the prefix and the index.
    static std::string Indexed(const char* prefix, int index) {
        return prefix + std::to_string(index);
    }
};
