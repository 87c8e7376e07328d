// The small enumerations the UI shell shares: scale animations, panel styles and screen names.
#pragma once

enum class TextAnimationType {
    None = 0,
    ScaleUp = 1,
    ScaleDown = 2,
    ScaleUpAndDown = 3,
    ButtonSingleClick = 4,
    COUNT = 5
};

enum class PopStyle { none = 0, center = 1, sideway = 2, fromAbove = 3, custom = 4 };

enum class FadeStyle { None = 0, Open = 1, Close = 2, Both = 3 };

// A value k other than None stands for entry k - 1 of a screen list kept in this order.
enum class ScreenNames {
    None = 0,
    TeamSelection = 1,
    SponsorSelection = 2,
    AuctionScreen = 3,
    HUBScreen = 4,
    LaunchMerchandiseScreen = 5,
    MerchandiseAdScreen = 6,
    TeamManagementScreen = 7,
    TeamAdScreen = 8,
    IAPScreen = 9,
    MatchProgression = 10,
};
