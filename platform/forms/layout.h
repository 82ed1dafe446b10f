#pragma once
// Where every control sits: the model computes it, so that a screen only
// applies the bounds and headless runs see the geometry a screen shows.
// The rules, in order, for the children of one control:
//  1. Bounds set from code stay: a place set keeps the place, a width or
//     height set keeps it. A size the form description (or the creation
//     handler) gives a window, panel, group box or page control is its least:
//     where its content needs more room, it grows to it (see SizeSet).
//  2. Aligned children take the edges of what is left of the client area, in
//     creation order (Top, Bottom, Left, Right).
//  3. The rest flow in rows from the top left of what the edges leave, in
//     creation order, at the sizes their text asks for in their font: a label
//     stays on the row of the field after it, an up-down sits at the right of
//     its edit, a run of check boxes or radio buttons lines up in columns as
//     wide as the widest of them, and a group box or panel takes the size of
//     its own content with its caption on top. A row ends where the client
//     area does, and a place taken by rule 1 is stepped over.
//  4. A Client-aligned child takes what is left below the rows.
//  5. A tab sheet or panel whose content does not fit scrolls: ContentWidth
//     and ContentHeight give the extent a screen scrolls over.
// A form is laid out once it is created (OnCreate sees its geometry) and
// opens at the size its content needs, within the screen (FitForm); from
// then on, whatever changes a child's place or asked-for size lays its parent
// out again (within a batch, once at its end), and a resize lays out the
// children before OnResize runs, so that a handler's own layout comes last
// and wins.
#include <functional>

#include "platform/forms/control.h"

namespace forms {

class Form;

class Layout {
public:
  // Lays the whole form out now and keeps it laid out from then on.
  static void WholeForm(Form& form);
  // Sizes a window to its content, where its size is open or only its least.
  static void FitForm(Form& form);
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
};

}  // namespace forms
