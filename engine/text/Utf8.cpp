// UTF-8 to code points and back; broken sequences read as U+FFFD rather than failing.
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Converts between UTF-8 bytes and code points without ever rejecting input. Decode sizes a
// sequence from its lead byte, checks the bytes that follow, assembles the value and then tests
// that value, because well-formed bytes can still spell a forbidden code point. Encode applies the
// same limits to code points before it splits them into bytes.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. Leads
    // above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Needs a complete sequence of 1 to 4 bytes, as the length picks the lead mask. E2 82 AC gives
// 0x2, then 0x82, then 0x20AC.
char32_t Assemble(std::string_view bytes) {
    static constexpr unsigned char LEAD_MASK[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = static_cast<unsigned char>(bytes[0]) & LEAD_MASK[bytes.size()];
    for (size_t i = 1; i < bytes.size(); ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return cp;
}

// Rejects overlong forms, such as E0 80 80 for zero, as well as surrogates and values past
// U+10FFFF.
bool IsShortestForm(char32_t cp, size_t length) {
    static constexpr char32_t MINIMUM[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp >= MINIMUM[length] && cp <= 0x10FFFF && !surrogate;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // The length test comes first so that the loop below cannot read past the end of a
        // truncated sequence.
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            whole = IsContinuation(static_cast<unsigned char>(text[i + k]));
        }
        char32_t cp = whole ? Assemble(text.substr(i, length)) : REPLACEMENT;
        out.push_back(whole && IsShortestForm(cp, length) ? cp : REPLACEMENT);
        // A broken sequence skips one byte, so valid text right after it survives: E2 82 41 reads
        // as two replacements and 'A'. A whole but forbidden one, such as ED A0 80, is skipped
        // entirely for one replacement.
        i += whole ? length : 1;
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Replaced before the length is chosen, so a lone surrogate comes out as the three bytes
        // of U+FFFD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            cp = REPLACEMENT;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
