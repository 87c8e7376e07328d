// The overlays of the menu: the popup canvas with its blocker, dialog box and confirmation box,
// and the particle canvas above everything.
#pragma once

class PopupController;

class MenuPopupBuilder {
  public:
    static PopupController* BuildPopups();
    static void BuildParticles();
};
