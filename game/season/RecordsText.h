// The records file's fields: names and figures kept on one line between separators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RecordsText {
  public:
    // The text with its line breaks and each of the separators made spaces, so that it can
    // break neither its line nor its list.
    static std::string Clean(std::string text, std::string_view separators);
    // The fields between the separators: none for an empty text, and an empty last one when a
    // separator ends it.
    static std::vector<std::string> Split(std::string_view text, char separator);
};
