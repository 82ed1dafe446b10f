/*
 * Keeps a page control's list of pages and its active page in step as sheets are created, hidden
 * and destroyed. A sheet enters the list in its constructor and leaves it in its destructor.
 * Control and sheets hold plain pointers to each other, so whichever goes first clears the
 * other's.
 */
#include <algorithm>

#include "platform/forms/extended_controls.h"

namespace forms {
namespace {

template <class T>
int IndexIn(const std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

PageControl::~PageControl() {
  for (TabSheet* page : pages_) page->pageControl_ = nullptr;
}

void PageControl::SetActivePage(TabSheet* page) {
  if (page && page->PageControl() != this) return;
  SetProperty(active_, page, Property::ActivePage);
}

int PageControl::ActivePageIndex() const { return IndexIn(pages_, active_); }

TabSheet::TabSheet(Component* owner, std::string name, forms::PageControl* pageControl)
    : Control(owner, std::move(name)), pageControl_(pageControl) {
  if (!pageControl_) return;
  pageControl_->pages_.push_back(this);
  // A new sheet becomes active only when no other is.
  if (!pageControl_->active_) {
    pageControl_->active_ = this;
    pageControl_->Changed(Property::ActivePage);
  }
  SetParent(pageControl_);
}

TabSheet::~TabSheet() {
  if (!pageControl_) return;
  std::erase(pageControl_->pages_, this);
  if (pageControl_->active_ != this) return;
  pageControl_->active_ = nullptr;
  pageControl_->Changed(Property::ActivePage);
}

int TabSheet::PageIndex() const { return pageControl_ ? IndexIn(pageControl_->pages_, this) : -1; }

void TabSheet::SetTabVisible(bool v) {
  if (!SetProperty(tabVisible_, v, Property::TabVisible)) return;
  if (!v && pageControl_ && pageControl_->active_ == this) pageControl_->SetActivePage(NextVisiblePage());
}

TabSheet* TabSheet::NextVisiblePage() const {
  const auto& pages = pageControl_->pages_;
  const int count = static_cast<int>(pages.size());
  const int self = PageIndex();
  // Searches forward and wraps round: with 3 pages and self at 2, the steps try pages 0 and 1.
  // Stopping before count keeps self out, so a lone page yields null.
  for (int step = 1; step < count; ++step) {
    TabSheet* page = pages[static_cast<size_t>((self + step) % count)];
    if (page->tabVisible_) return page;
  }
  return nullptr;
}

}  // namespace forms
