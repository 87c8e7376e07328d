// The overlays of the menu: the popup canvas with its blocker, dialog box and confirmation box,
// and the particle canvas above everything.
#pragma once

class MenuPopupBuilder {
  public:
    static void BuildPopups();
    static void BuildParticles();
};
