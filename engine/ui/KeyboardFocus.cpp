#include "engine/ui/KeyboardFocus.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Candidate {
    Selectable* selectable;
    Rect bounds;
};

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

// Reading order, with rows that overlap by half their height counted as one row.
bool ReadsBefore(const Candidate& a, const Candidate& b) {
    const float rowTolerance = std::min(a.bounds.h, b.bounds.h) / 2;
    if (std::abs(a.bounds.y - b.bounds.y) > rowTolerance)
        return a.bounds.y < b.bounds.y;
    return a.bounds.x < b.bounds.x;
}

// Drawn and pressable, as the tree above leaves it.
bool Pressable(const Selectable& selectable, const WidgetState& state) {
    return state.alpha > 0 && state.interactable && state.blocksRaycasts &&
           selectable.IsInteractable();
}

// Nothing else catches a tap at the control's centre.
bool OnTop(UiSystem& ui, const Selectable& selectable, const Rect& bounds) {
    const RaycastHit hit = ui.Raycast(bounds.Center());
    return hit && IsWithin(hit.object.Get(), selectable.gameObject());
}

std::vector<Candidate> Collect(UiSystem& ui) {
    ui.UpdateLayout();
    std::vector<Candidate> found;
    for (Canvas* layer : CanvasWalker::Layers()) {
        CanvasWalker::Walk(*layer, [&](GameObject& object, const WidgetState& state) {
            for (Selectable* selectable : WidgetParts::Of(object).selectables) {
                if (Pressable(*selectable, state))
                    found.push_back({selectable, state.geometry.Bounds()});
            }
        });
    }
    std::erase_if(found, [&ui](const Candidate& c) { return !OnTop(ui, *c.selectable, c.bounds); });
    std::stable_sort(found.begin(), found.end(), ReadsBefore);
    return found;
}

// How far `to` lies in the direction from `from`: the distance between their centres along it,
// plus twice the gap between their spans across it, so a control in line wins over a nearer one
// off to the side. None when it does not lie that way at all.
float DirectionalDistance(const Rect& from, const Rect& to, KeyboardFocus::Move move) {
    const Vec2 a = from.Center();
    const Vec2 b = to.Center();
    const auto gap = [](float start, float end, float otherStart, float otherEnd) {
        return std::max({0.0f, otherStart - end, start - otherEnd});
    };
    const float gapAcrossX = gap(from.x, from.Right(), to.x, to.Right());
    const float gapAcrossY = gap(from.y, from.Bottom(), to.y, to.Bottom());
    float along = 0;
    float across = 0;
    switch (move) {
        case KeyboardFocus::Move::Left:
            along = a.x - b.x, across = gapAcrossY;
            break;
        case KeyboardFocus::Move::Right:
            along = b.x - a.x, across = gapAcrossY;
            break;
        case KeyboardFocus::Move::Up:
            along = a.y - b.y, across = gapAcrossX;
            break;
        case KeyboardFocus::Move::Down:
            along = b.y - a.y, across = gapAcrossX;
            break;
        default:
            return -1;
    }
    if (along <= 0.5f)
        return -1;
    return along + 2 * across;
}

Selectable* Nearest(const std::vector<Candidate>& all, const Rect& from, KeyboardFocus::Move move) {
    float best = std::numeric_limits<float>::max();
    Selectable* nearest = nullptr;
    for (const Candidate& c : all) {
        const float d = DirectionalDistance(from, c.bounds, move);
        if (d >= 0 && d < best) {
            best = d;
            nearest = c.selectable;
        }
    }
    return nearest;
}

// Half a view at a time, so the row that comes next shows in full.
bool ScrollOn(ScrollRect& list, KeyboardFocus::Move move) {
    if (move != KeyboardFocus::Move::Up && move != KeyboardFocus::Move::Down)
        return false;
    const float half = CanvasWalker::StateOf(*list.gameObject()).geometry.Bounds().h / 2;
    return list.ScrollBy({0, move == KeyboardFocus::Move::Down ? -half : half});
}

}  // namespace

std::vector<Selectable*> KeyboardFocus::Reachable() const {
    std::vector<Selectable*> out;
    for (const Candidate& c : Collect(ui))
        out.push_back(c.selectable);
    return out;
}

// Asked every drawn frame while something has the focus: only the focused control is checked.
Selectable* KeyboardFocus::Focused() const {
    Selectable* current = focused.Get();
    if (!current || !current->gameObject()->activeInHierarchy() ||
        current->focusSubject != focusedSubject)
        return nullptr;
    const WidgetState state = CanvasWalker::StateOf(*current->gameObject());
    return Pressable(*current, state) && OnTop(ui, *current, state.geometry.Bounds()) ? current
                                                                                      : nullptr;
}

void KeyboardFocus::MoveFocus(Move move) {
    const std::vector<Candidate> all = Collect(ui);
    if (all.empty()) {
        Clear();
        return;
    }
    auto current = std::find_if(all.begin(), all.end(),
                                [this](const Candidate& c) { return focused == c.selectable; });
    if (current == all.end()) {
        Take((move == Move::Previous ? all.back() : all.front()).selectable);
        return;
    }
    const auto index = static_cast<std::size_t>(current - all.begin());
    if (move == Move::Next || move == Move::Previous) {
        const std::size_t step = move == Move::Next ? 1 : all.size() - 1;
        Take(all[(index + step) % all.size()].selectable);
        return;
    }
    Selectable* nearest = Nearest(all, current->bounds, move);
    // Up or down past the rows a list shows: the list scrolls on before the focus leaves it.
    ScrollRect* list = current->selectable->gameObject()->GetComponentInParent<ScrollRect>();
    if (list && (!nearest || !IsWithin(nearest->gameObject(), list->gameObject())) &&
        ScrollOn(*list, move)) {
        const std::vector<Candidate> moved = Collect(ui);
        auto again = std::find_if(moved.begin(), moved.end(),
                                  [this](const Candidate& c) { return focused == c.selectable; });
        nearest = again == moved.end() ? nullptr : Nearest(moved, again->bounds, move);
    }
    if (nearest)
        Take(nearest);
}

bool KeyboardFocus::Press(Selectable& target) {
    // Where the control stands now: a list that moved since it was last laid out (a card bought
    // away) would otherwise hand the tap to the control that took its old place.
    ui.UpdateLayout();
    const Rect bounds = CanvasWalker::StateOf(*target.gameObject()).geometry.Bounds();
    if (!OnTop(ui, target, bounds))
        return false;
    const Vec2 at = bounds.Center();
    // A tap clears the focus; this one is the keyboard's own, so the focus stays where it was.
    const Ref<Selectable> kept = focused;
    const std::uintptr_t keptSubject = focusedSubject;
    ui.Dispatch(PointerEvent::Down(at));
    ui.Dispatch(PointerEvent::Up(at));
    focused = kept;
    focusedSubject = keptSubject;
    return true;
}

bool KeyboardFocus::PressFocused() {
    Selectable* target = Focused();
    return target && Press(*target);
}

bool KeyboardFocus::PressRole(Selectable::KeyRole role) {
    // The last in reading order is usually the top-most dialog's; a blocker hides the rest.
    const std::vector<Candidate> all = Collect(ui);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->selectable->HasKeyRole(role))
            return Press(*it->selectable);
    }
    return false;
}

bool KeyboardFocus::OnArrow(Move move) {
    if (!arrowsMoveFocus)
        return false;
    MoveFocus(move);
    return focused.Get() != nullptr;
}

bool KeyboardFocus::MovesFocus(Key key) {
    switch (key) {
        case Key::Tab:
        case Key::Left:
        case Key::Numpad4:
        case Key::Right:
        case Key::Numpad6:
        case Key::Up:
        case Key::Numpad8:
        case Key::Down:
        case Key::Numpad2:
            return true;
        default:
            return false;
    }
}

void KeyboardFocus::Take(Selectable* target) {
    focused = target;
    focusedName = target->gameObject()->name();
    focusedSubject = target->focusSubject;
}

// A row that now stands for another subject, or a row built anew, keeps the focus only on the
// control of the same name that stands for the old subject now; with none, nothing keeps it.
void KeyboardFocus::FollowSubject() {
    const Selectable* current = focused.Get();
    if (current ? current->focusSubject == focusedSubject : focusedSubject == 0)
        return;
    for (const Candidate& c : Collect(ui)) {
        if (c.selectable->focusSubject == focusedSubject &&
            c.selectable->gameObject()->name() == focusedName) {
            Take(c.selectable);
            return;
        }
    }
    Clear();
}

bool KeyboardFocus::OnKey(Key key, bool shift) {
    FollowSubject();
    switch (key) {
        case Key::Tab:
            MoveFocus(shift ? Move::Previous : Move::Next);
            return focused.Get() != nullptr;
        case Key::Left:
        case Key::Numpad4:
            return OnArrow(Move::Left);
        case Key::Right:
        case Key::Numpad6:
            return OnArrow(Move::Right);
        case Key::Up:
        case Key::Numpad8:
            return OnArrow(Move::Up);
        case Key::Down:
        case Key::Numpad2:
            return OnArrow(Move::Down);
        case Key::Enter:
        case Key::Space:
            return PressFocused() || PressRole(Selectable::KeyRole::Main);
        case Key::Escape:
            if (PressRole(Selectable::KeyRole::Cancel))
                return true;
            unhandledEscape.Invoke();
            return false;
        default:
            return false;
    }
}

void KeyboardFocus::DrawRing(Renderer& renderer) const {
    Selectable* target = focused.Get();
    if (!target || target->focusSubject != focusedSubject)
        return;
    const WidgetState state = CanvasWalker::StateOf(*target->gameObject());
    const Rect r = state.geometry.Bounds();
    RectDraw ring;
    ring.rect = {r.x - RING_WIDTH, r.y - RING_WIDTH, r.w + 2 * RING_WIDTH, r.h + 2 * RING_WIDTH};
    ring.color = {0, 0, 0, 0};
    ring.cornerRadius = RING_WIDTH * 2;
    ring.outlineWidth = RING_WIDTH;
    ring.outlineColor = RING_COLOR;
    renderer.DrawRect(ring);
}

}  // namespace engine
