// Place-value suffixes and long names of the economy's human scale: the member's value is the
// power of one thousand it stands for, and its name is the text shown.
#pragma once

#include <string_view>

namespace BrevaneUtils::Boilerplates {

enum class PlaceValue {
    k = 1, m, b, t, qa, qi, st, sp, ot, nn, dc, udc, ddc, tdc, qtdc, qidc, stdc, spdc, otdc, nvdc,
    vt, uvt, dvt, tvt, qtvt, qivt, stvt, spvt, otvt, nvvt, tgt, utgt, dtgt, ttgt, qttgt, qitgt,
    sttgt, sptgt, ottgt, nvtgt, qtdgt, uqtdgt, dqdgt, tqdgt, qttdgt, qitdgt, stdgt, spdgt, oqdgt,
    nqdgt, qidgt, uqidgt, dqqgt, tqqgt, qqqgt, qiqgt, sqqgt, spqgt, oqqgt, nqqgt, sgt, usgt, dsgt,
    tsgt, qtsgt, qisgt, ssgt, spsgt, osgt, nsgt, spgt, uspgt, dstgt, tstgt, qtstgt, qstgt, ssptgt,
    spsptgt, otsptgt, nsptgt, otgt, uotgt, dotgt, totgt, qtotgt, qiotgt, sotgt, spttgt, ototgt,
    notgt, nngt, unngt, dnngt, tnngt, qtnngt, qinngt, snngt, spnngt, onngt, stonks,
};

enum class PlaceValueLongForm {
    Thousand = 1, Million, Billion, Trillion, Quadrillion, Quintillion, Sextillion, Septillion,
    Octillion, Nonillion, Decillion, Undecillion, Duodecil, Tredecil, QuatDecil, QuinDecil,
    SexDecil, SeptenDecil, OctoDecil, NovemDecil, Vigintil, UnVigintil, DuoVigintil, TreVigintil,
    QuatVigintil, QuinVigintil, SexVigintil, SeptVigintil, OctoVigintil, NonVigintil, TriGintil,
    UnoTriGin, DuoTriGin, TreTriGin, QuatTriGin, QuinTriGin, STriGin, SPTriGin, OTTriGin, NVTriGin,
    QTDuoTriGin, uqtdgt, dqdgt, tqdgt, qttdgt, qitdgt, stdgt, spdgt, oqdgt, nqdgt, qidgt, uqidgt,
    dqqgt, tqqgt, qqqgt, qiqgt, sqqgt, spqgt, oqqgt, nqqgt, sgt, usgt, dsgt, tsgt, qtsgt, qisgt,
    ssgt, spsgt, osgt, nsgt, spgt, uspgt, dstgt, tstgt, qtstgt, qstgt, ssptgt, spsptgt, otsptgt,
    nsptgt, otgt, uotgt, dotgt, totgt, qtotgt, qiotgt, sotgt, spttgt, ototgt, notgt, nngt, unngt,
    dnngt, tnngt, qtnngt, qinngt, snngt, spnngt, onngt, stonks,
};

// The member's name, or the empty text for a value that has no member (0 among them).
std::string_view PlaceValueName(PlaceValue value);
std::string_view PlaceValueLongFormName(PlaceValueLongForm value);

}  // namespace BrevaneUtils::Boilerplates
