// Opens a web page in the device's browser. Only http and https addresses are opened.
#pragma once

#include <string>

class CustomTabs {
  public:
    // False (and a log line) when the address is refused or there is no platform to open it.
    static bool LaunchURL(const std::string& url);
    // An http or https address with a host and no spaces or control characters.
    static bool IsWebAddress(const std::string& url);
};
