// List boxes, combo boxes, and page controls with their tab sheets.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <vector>
#include <type_traits>

#include "platform/forms/as_user.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/layout.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

using P = forms::Property;

QStringList ItemsOf(const text::Strings& items) {
  QStringList shown;
  for (const std::string& item : items.Lines()) shown.push_back(ToView(item));
  return shown;
}

// A list or combo box: its items, the model's choice shown, and a user's
// pick (the signal that carries the row) chosen through the model.
template <class Listed, class Shown, class Signal>
class ItemsPeer final : public ControlPeer {
public:
  ItemsPeer(Listed& model, PeerRegistry& registry, Signal picked)
      : ControlPeer(model, new Shown, registry), model_(model) {
    QObject::connect(View(), picked, this,
                     [this](int row) { AsUserAction([&] { forms::AsUser(model_).ChooseItem(row); }); });
  }

protected:
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }
  forms::PropertySet UserState() const override { return {P::ItemIndex, P::Text}; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::Items)) {
      View()->clear();
      View()->addItems(ItemsOf(model_.Items()));
    }
    if (changes.Has(P::Items) || changes.Has(P::ItemIndex) || changes.Has(P::Text)) ShowChoice();
  }

private:
  Shown* View() const { return static_cast<Shown*>(Widget()); }
  // A combo box shows the model's text when no item is chosen; only a pick
  // from the list changes it.
  void ShowChoice() {
    if constexpr (std::is_same_v<Shown, QComboBox>) {
      View()->setCurrentIndex(model_.ItemIndex());
      View()->setPlaceholderText(model_.ItemIndex() < 0 ? ToView(model_.Text()) : QString());
    } else {
      View()->setCurrentRow(model_.ItemIndex());
    }
  }
  Listed& model_;
};

template <class Listed, class Shown, class Signal>
std::unique_ptr<forms::Peer> StartItemsPeer(Listed& model, PeerRegistry& registry, Signal picked) {
  return StartPeer<ItemsPeer<Listed, Shown, Signal>>(model, registry, picked);
}

// A page control: a tab bar across its top and the pages below it, each
// where the model's layout put it; only the active page shows.
class PageControlPeer final : public ControlPeer {
public:
  PageControlPeer(forms::PageControl& pages, PeerRegistry& registry)
      : ControlPeer(pages, new QWidget, registry), pages_(pages), tabs_(new QTabBar(Widget())) {
    tabs_->setExpanding(false);
    QObject::connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { Choose(index); });
  }
  // The pages die with the widget, after this peer's own parts.
  ~PageControlPeer() override {
    for (QWidget* page : shown_) QObject::disconnect(page, nullptr, this, nullptr);
  }

  // Puts a sheet's page among the tabs in the model's order.
  void Insert(forms::TabSheet& sheet, QWidget* page) {
    if (std::find(shown_.begin(), shown_.end(), page) != shown_.end()) return;
    page->setParent(Widget());
    auto at = shown_.begin();
    while (at != shown_.end() && SheetOf(*at) && SheetOf(*at)->PageIndex() < sheet.PageIndex()) ++at;
    const int index = static_cast<int>(at - shown_.begin());
    shown_.insert(at, page);
    QObject::connect(page, &QObject::destroyed, this, [this, page] { Forget(page); });
    const QSignalBlocker blocker(tabs_.data());
    tabs_->insertTab(index, ToView(sheet.Caption()));
    tabs_->setTabVisible(index, sheet.TabVisible());
    ShowActivePage();
  }
  void ShowTab(forms::TabSheet& sheet, QWidget* page) {
    const int index = IndexOf(page);
    if (index < 0) return;
    const QSignalBlocker blocker(tabs_.data());
    tabs_->setTabText(index, ToView(sheet.Caption()));
    tabs_->setTabVisible(index, sheet.TabVisible());
    ShowActivePage();
  }

protected:
  forms::PropertySet UserState() const override { return {P::ActivePage}; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::ActivePage)) ShowActivePage();
  }
  void ShowBounds() override {
    ControlPeer::ShowBounds();
    tabs_->setGeometry(0, 0, Widget()->width(), forms::Layout::ClientRect(pages_).Top);
  }

private:
  forms::TabSheet* SheetOf(const QWidget* page) const {
    ControlPeer* peer = Registry().PeerHolding(page);
    return peer ? dynamic_cast<forms::TabSheet*>(&peer->Model()) : nullptr;
  }
  int IndexOf(const QWidget* page) const {
    const auto found = std::find(shown_.begin(), shown_.end(), page);
    return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
  }
  void Forget(const QWidget* page) {
    const int index = IndexOf(page);
    if (index < 0) return;
    shown_.erase(shown_.begin() + index);
    if (!tabs_) return;  // the whole page control goes with its parent's widget
    const QSignalBlocker blocker(tabs_.data());
    tabs_->removeTab(index);
  }
  void ShowActivePage() {
    ControlPeer* active = Registry().PeerOf(pages_.ActivePage());
    const QSignalBlocker blocker(tabs_.data());
    for (QWidget* page : shown_) page->setVisible(active && page == active->Widget());
    if (active) tabs_->setCurrentIndex(IndexOf(active->Widget()));
  }
  void Choose(int index) {
    forms::TabSheet* sheet = index >= 0 && index < static_cast<int>(shown_.size()) ? SheetOf(shown_[index]) : nullptr;
    if (sheet) AsUserAction([&] { forms::AsUser(pages_).ChoosePage(*sheet); });
  }
  forms::PageControl& pages_;
  QPointer<QTabBar> tabs_;
  std::vector<QWidget*> shown_;  // the pages in the order of their tabs
};

// A sheet's page lives among its page control's tabs, which show it when active.
class TabSheetPeer final : public ControlPeer {
public:
  TabSheetPeer(forms::TabSheet& sheet, PeerRegistry& registry) : ControlPeer(sheet, new QWidget, registry), sheet_(sheet) {}

  void Place() override {
    auto* pages = dynamic_cast<PageControlPeer*>(Registry().PeerOf(sheet_.PageControl()));
    SetPlaced(pages != nullptr);
    if (!pages) {
      Widget()->hide();
      Registry().Wait(*this);
      return;
    }
    pages->Insert(sheet_, Widget());
    ShowBounds();
  }

protected:
  bool TakesMouse() const override { return false; }
  void ShowVisibility() override {}
  void SyncOwn(const forms::PropertySet& changes) override {
    if (!changes.Has(P::Caption) && !changes.Has(P::TabVisible)) return;
    if (auto* pages = dynamic_cast<PageControlPeer*>(Registry().PeerOf(sheet_.PageControl())))
      pages->ShowTab(sheet_, Widget());
  }

private:
  forms::TabSheet& sheet_;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeListPeer(forms::Control& control, PeerRegistry& registry) {
  if (auto* list = dynamic_cast<forms::ListBox*>(&control))
    return StartItemsPeer<forms::ListBox, QListWidget>(*list, registry, &QListWidget::currentRowChanged);
  if (auto* combo = dynamic_cast<forms::ComboBox*>(&control))
    return StartItemsPeer<forms::ComboBox, QComboBox>(*combo, registry, &QComboBox::activated);
  if (auto* pages = dynamic_cast<forms::PageControl*>(&control)) return StartPeer<PageControlPeer>(*pages, registry);
  if (auto* sheet = dynamic_cast<forms::TabSheet*>(&control)) return StartPeer<TabSheetPeer>(*sheet, registry);
  return nullptr;
}

}  // namespace qtview
