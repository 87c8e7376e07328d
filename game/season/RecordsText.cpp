/*
 * Cleans and splits the text fields of the records, with Split keeping empty fields so that
 * callers can count on positions.
 */
#include "game/season/RecordsText.h"

std::string RecordsText::Clean(std::string text, std::string_view separators) {
    for (char& c : text) {
        if (c == '\n' || c == '\r' || separators.find(c) != std::string_view::npos)
            c = ' ';
    }
    return text;
}

std::vector<std::string> RecordsText::Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    for (size_t from = 0;;) {
        // For "a,b," the last search starts at the text's end, finds nothing and adds the empty
        // third field.
        const size_t end = text.find(separator, from);
        fields.emplace_back(text.substr(from, end - from));
        if (end == std::string_view::npos)
            return fields;
        from = end + 1;
    }
}
