// Name tables of the place-value enums.
#include "game/economy/PlaceValue.h"

#include <array>

namespace BrevaneUtils::Boilerplates {

namespace {

// Index is the member's value; 0 has no member.
constexpr std::array<std::string_view, 101> SHORT_NAMES = {
    "",       "k",      "m",     "b",      "t",      "qa",     "qi",      "st",      "sp",
    "ot",     "nn",     "dc",    "udc",    "ddc",    "tdc",    "qtdc",    "qidc",    "stdc",
    "spdc",   "otdc",   "nvdc",  "vt",     "uvt",    "dvt",    "tvt",     "qtvt",    "qivt",
    "stvt",   "spvt",   "otvt",  "nvvt",   "tgt",    "utgt",   "dtgt",    "ttgt",    "qttgt",
    "qitgt",  "sttgt",  "sptgt", "ottgt",  "nvtgt",  "qtdgt",  "uqtdgt",  "dqdgt",   "tqdgt",
    "qttdgt", "qitdgt", "stdgt", "spdgt",  "oqdgt",  "nqdgt",  "qidgt",   "uqidgt",  "dqqgt",
    "tqqgt",  "qqqgt",  "qiqgt", "sqqgt",  "spqgt",  "oqqgt",  "nqqgt",   "sgt",     "usgt",
    "dsgt",   "tsgt",   "qtsgt", "qisgt",  "ssgt",   "spsgt",  "osgt",    "nsgt",    "spgt",
    "uspgt",  "dstgt",  "tstgt", "qtstgt", "qstgt",  "ssptgt", "spsptgt", "otsptgt", "nsptgt",
    "otgt",   "uotgt",  "dotgt", "totgt",  "qtotgt", "qiotgt", "sotgt",   "spttgt",  "ototgt",
    "notgt",  "nngt",   "unngt", "dnngt",  "tnngt",  "qtnngt", "qinngt",  "snngt",   "spnngt",
    "onngt",  "stonks",
};

// Above the last own long name the long form reuses the short names.
constexpr std::array<std::string_view, 42> LONG_NAMES = {
    "",
    "Thousand",
    "Million",
    "Billion",
    "Trillion",
    "Quadrillion",
    "Quintillion",
    "Sextillion",
    "Septillion",
    "Octillion",
    "Nonillion",
    "Decillion",
    "Undecillion",
    "Duodecil",
    "Tredecil",
    "QuatDecil",
    "QuinDecil",
    "SexDecil",
    "SeptenDecil",
    "OctoDecil",
    "NovemDecil",
    "Vigintil",
    "UnVigintil",
    "DuoVigintil",
    "TreVigintil",
    "QuatVigintil",
    "QuinVigintil",
    "SexVigintil",
    "SeptVigintil",
    "OctoVigintil",
    "NonVigintil",
    "TriGintil",
    "UnoTriGin",
    "DuoTriGin",
    "TreTriGin",
    "QuatTriGin",
    "QuinTriGin",
    "STriGin",
    "SPTriGin",
    "OTTriGin",
    "NVTriGin",
    "QTDuoTriGin",
};

}  // namespace

// The enum value is itself the table index, so the table must keep its order and its leading empty
// slot when a member is added. The returned view points at a string literal, so it stays valid for
// the whole run and the caller has nothing to free.
std::string_view PlaceValueName(PlaceValue value) {
    // A negative value wraps to a huge unsigned index here, so the single upper bound test below
    // also turns it away.
    const auto index = static_cast<std::size_t>(value);
    // Magnitude 100 still finds the last entry, "stonks"; 101 gives an empty view.
    return index < SHORT_NAMES.size() ? SHORT_NAMES[index] : std::string_view();
}

// Works for the whole scale although its own table is shorter, because both enums give the same
// number to the same power of one thousand.
std::string_view PlaceValueLongFormName(PlaceValueLongForm value) {
    const auto index = static_cast<std::size_t>(value);
    // 41 is the last index with a long name. 42 is past the table, so it is cast to the other enum
    // and comes back as "uqtdgt". A negative value takes this path too and ends as an empty view.
    return index < LONG_NAMES.size() ? LONG_NAMES[index]
                                     : PlaceValueName(static_cast<PlaceValue>(value));
}

}  // namespace BrevaneUtils::Boilerplates
