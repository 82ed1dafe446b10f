#pragma once
// Where every control sits: the model computes it, so that a screen only
// applies the bounds and headless runs see the geometry a screen shows.
// The rules, in order, for the children of one control:
//  1. Bounds set from code stay: a place set keeps the place, a width or
//     height set keeps it. A size the form description (or the creation
//     handler) gives a window, panel, group box or page control is its least:
//     where its content needs more room, it grows to it (see SizeSet); so is
//     a window's size that a setting gives it (GiveLeastSize).
//  2. Aligned children take the edges of what is left of the client area, in
//     creation order (Top, Bottom, Left, Right).
//  3. The rest flow in rows from the top left of what the edges leave, in
//     creation order, at the sizes their text asks for in their font: a label
//     stays on the row of the field after it, an up-down sits at the right of
//     its edit, a run of check boxes or radio buttons lines up in columns as
//     wide as the widest of them, and a group box or panel takes the size of
//     its own content with its caption on top. A row ends where the client
//     area does, and a place taken by rule 1 is stepped over. A group box
//     that shows nothing and a label without text take no room.
//  4. A Client-aligned child takes what is left below the rows.
//  5. A tab sheet or panel whose content does not fit scrolls: ContentWidth
//     and ContentHeight give the extent a screen scrolls over. A page control
//     is at least as wide as the row of its shown tabs, each at its least.
// A form is laid out once it is created (OnCreate sees its geometry) and
// opens at the size its content needs, within the screen, its frame whole on
// the screen that holds it (FitForm); from then on, whatever changes a
// child's place or asked-for size lays its parent out again (within a batch,
// once at its end), and a resize lays out the children before OnResize runs,
// so that a handler's own layout comes last and wins. A tab shown in a shown
// window whose page needs more room grows the window to what it now shows
// (ContentShown).
#include <functional>
#include <optional>

#include "platform/forms/control.h"

namespace forms {

class Form;
class TabSheet;
struct FrameMargins;

class Layout {
public:
  // Lays the whole form out now and keeps it laid out from then on.
  static void WholeForm(Form& form);
  // Sizes a window to its content, where its size is open or only its least,
  // and places it whole, with its frame, on the screen that holds it.
  static void FitForm(Form& form);
  // What a shown window shows changed by a user's action (a tab shown): where the page needs
  // more room than it has and the window's size is open or only its least,
  // the window grows to its content, within the screen, and never shrinks; a
  // page that fits changes nothing. Runs once the handler that changed it is done.
  static void ContentShown(const Control& control);
  // Lays out control's children again, when its form is kept laid out.
  static void ChildrenOf(Control& control);
  // Runs changes and lays control's children out once at their end, not at
  // each change of a child's place or size: a page of places written in a
  // row. Meanwhile a place or size set from code reads back at once; where
  // the layout puts the others waits for the end.
  static void Batched(Control& control, const std::function<void()>& changes);
  // Where control's children go, in its own coordinates (a group box's
  // caption and a page control's tabs lie outside it).
  static gfx::Rect ClientRect(const Control& control);
  // Whether control scrolls over children that reach past its client area.
  static bool Scrolls(const Control& control);
  // A width or height set from code. Given while its form is being built
  // (the form description's), it is only the least the control takes: a
  // window or container whose content needs more room outgrows it. Set once
  // the form is laid out (by a handler, a splitter, the user), it is kept.
  static void SizeSet(const Control& control, bool width, bool height);
  // Gives a window a width or a height (either may be left as it is) that is
  // only its least, as the form description's is (a settings line or a reset
  // gives it): a laid-out window takes at once what its content needs, at
  // least that, whole on its screen; one not yet laid out, when it opens.
  static void GiveLeastSize(Form& form, std::optional<int> width, std::optional<int> height);
  // The width or height a window was given: the least set, where its size is
  // only its least (its content may have grown it past that), else the one it has.
  static int GivenWidth(const Form& form);
  static int GivenHeight(const Form& form);
  // A window, shown or not, takes the size its content and its least give
  // it, whole on the screen that holds it, as when it opens.
  static void Refit(Form& form);
  // Refits a shown window.
  static void FitShown(Form& form);
  // The screen's windows turn out to have this frame (a screen tells it once
  // a window manager has framed one): every shown window with a border is
  // fitted again, so that its new frame stays on its screen too.
  static void FrameFound(const FrameMargins& frame);
  // While a form's creation handler runs, the sizes it sets count as the
  // form description's.
  static void Designing(const Form& form, bool designing);
  // What control holds, or what its own measure reads (caption, font),
  // changed: its content and that of every container around it are measured
  // again when next asked. Until then a container's content size is kept, so
  // that laying out one child again does not measure its siblings' content anew.
  static void ContentChanged(const Control& control);
  static void Forget(const Control& control);
  static bool LeastWidth(const Control& control);
  static bool LeastHeight(const Control& control);
  // The width of a page's tab in its page control's row: its caption in the
  // page control's font, and the room a tab leaves on each side of it,
  // kTabPadding where the row has room, less where the page control is
  // narrower, down to kLeastTabPadding. A screen draws the tabs at these
  // widths, so that the row the layout made room for fits.
  static int TabWidth(const TabSheet& page);
  static constexpr int kTabPadding = 14;
  static constexpr int kLeastTabPadding = 3;

  // A panel lower or narrower than this is folded away: a sliver that a
  // user drags open. It shows none of its content, and does not grow to it.
  static bool Folded(const Control& control);
  static constexpr int kFoldedBelow = 6;

  // The client area's margins that the flow leaves free, in pixels.
  static constexpr int kMargin = 6;
  static constexpr int kSpacing = 6;
  static constexpr int kRowSpacing = 4;

private:
  class Engine;
  static void Fit(Form& form, bool growOnly);
  static void GrowToContent(Form& form);
};

}  // namespace forms
