// The advertising service for the whole run: the house ad overlay, the desktop service over it
// and the AdsManager with its six notifications wired to its handlers, all kept across loads.
#pragma once

struct AdSettings;
class AdsManager;

class AdsSceneSetup {
  public:
    static AdsManager* AddAdsManager(const AdSettings& settings);
};
