/*
 * Sets out the field and picks who runs for a struck ball. PlaceField draws the positions, has a
 * fielder made for each, enlists him and files him under the strokes he covers. ActivateChasers
 * then sends the nearest one or two after a ball. News travels the other way: a fielder's touch,
 * catch or gather is passed on through the manager's own events, so a listener needs only those.
 */
#include "game/match/FielderManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <exception>

using engine::Vec3;

std::vector<FielderPositions> FielderManager::DrawPositions() {
    std::vector<FielderPositions> drawn;
    const int total = static_cast<int>(FielderPositions::COUNT);
    // Repeats are thrown away and drawn again, so the loop ends only while there are at least
    // FIELDERS positions. With nine of twelve taken, a draw finds a free one 3 times in 12.
    while (static_cast<int>(drawn.size()) < FIELDERS) {
        auto p = static_cast<FielderPositions>(engine::Random::Range(0, total));
        if (std::find(drawn.begin(), drawn.end(), p) == drawn.end())
            drawn.push_back(p);
    }
    return drawn;
}

void FielderManager::Start() {
    PlaceField();
}

void FielderManager::FileUnderStrokes(FielderPositions position, Fielder* fielder) {
    using P = FielderPositions;
    using S = BattingStrokes;
    static const std::map<P, std::vector<S>> COVERS = {{P::FineLeg, {S::LegGlide}},
                                                       {P::LegGully, {S::LegGlide}},
                                                       {P::SquareLeg, {S::Hook}},
                                                       {P::MidWicket, {S::Pull}},
                                                       {P::MidOn, {S::OnDrive}},
                                                       {P::LongOn, {S::OnDrive}},
                                                       {P::MidOff, {S::OffDrive}},
                                                       {P::LongOff, {S::OffDrive}},
                                                       {P::Cover, {S::CoverDrive}},
                                                       {P::Point, {S::CutDrive, S::SquareCut}},
                                                       {P::Gully, {S::SquareCut, S::LateCut}},
                                                       {P::ThirdMan, {S::LateCut}}};
    // A fielder can stand under two strokes, as Point does under CutDrive and SquareCut. A stroke
    // whose positions were not drawn gets no entry at all, so look it up with care. A position
    // absent from the table throws.
    for (S stroke : COVERS.at(position))
        strokeFielders[stroke].emplace_back(fielder);
}

void FielderManager::PlaceField() {
    fp_Hash = DrawPositions();
    strokeFielders.clear();
    for (FielderPositions position : fp_Hash) {
        // The try sits inside the loop so that a position that fails is logged and the others are
        // still filled.
        try {
            Vec3 at = BPSO ? BPSO->FielderPositionsDictionary.at(position) : Vec3{};
            Fielder* fielder = Fielder_GO ? Fielder_GO(position, at) : nullptr;
            if (!fielder)
                throw std::runtime_error("no fielder template");
            fielder->gameObject()->SetName(std::string(" ") + FielderPositionName(position));
            Enlist(fielder);
            FileUnderStrokes(position, fielder);
            engine::Log::Debug(std::string("name: ") + fielder->gameObject()->name() +
                               ", pos: " + FielderPositionName(position));
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("f: ") + FielderPositionName(position) + " " +
                                 e.what());
        }
    }
}

Fielder* FielderManager::Nearest(Vec3 point) const {
    Fielder* best = nullptr;
    float bestDistance = 0;
    // Fielders that no longer exist are skipped; with none left the result is null, which
    // ActivateChasers checks for.
    for (const auto& ref : Fielder_GO_List) {
        Fielder* f = ref.Get();
        if (!f)
            continue;
        float d = Vec3::Distance(f->transform()->position(), point);
        if (!best || d < bestDistance) {
            best = f;
            bestDistance = d;
        }
    }
    return best;
}

void FielderManager::ActivateChasers(Vec3 restPoint, Vec3 firstLanding, Vec3 secondLanding,
                                     FielderStratergy fs) {
    ActiveFielders.clear();
    if (Fielder* c1 = Nearest(restPoint))
        ActiveFielders.emplace_back(c1);
    // A lofted ball gets a second man under its first landing. If he is also nearest to the
    // resting point he is listed twice, and the second Activate repeats the same values.
    if (fs == FielderStratergy::Catch) {
        if (Fielder* c2 = Nearest(firstLanding))
            ActiveFielders.emplace_back(c2);
    }
    // For a catch the later target is where the ball comes to rest; otherwise it is the second
    // landing. Each chaser also gets the first landing, which Chase uses only for a catch before
    // the ball has grounded.
    Vec3 finalPoint = fs == FielderStratergy::Catch ? restPoint : secondLanding;
    for (const auto& ref : ActiveFielders) {
        if (Fielder* f = ref.Get())
            f->Activate(0, finalPoint, firstLanding, fs);
    }
}

void FielderManager::Enlist(Fielder* fielder) {
    fielder->FM_ref = this;
    Fielder_GO_List.emplace_back(fielder);
    fielder->touched.Add(this, [this](Fielder& f) { ballTouched.Invoke(f); });
    fielder->caught.Add(this, [this](Fielder& f) { ballCaught.Invoke(f); });
    fielder->gathered.Add(this, [this](Fielder& f) { ballGathered.Invoke(f); });
}

void FielderManager::StopAllFielders() {
    // Only the current chasers are stopped, so the rest keep whatever clip they are playing.
    for (const auto& ref : ActiveFielders) {
        if (Fielder* f = ref.Get())
            f->Deactivate();
    }
}
