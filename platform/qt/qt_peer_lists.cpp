// List boxes, combo boxes, and page controls with their tab sheets.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QTabWidget>
#include <type_traits>

#include "platform/forms/as_user.h"
#include "platform/forms/extended_controls.h"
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

class PageControlPeer final : public ControlPeer {
public:
  PageControlPeer(forms::PageControl& pages, PeerRegistry& registry)
      : ControlPeer(pages, new QTabWidget, registry), pages_(pages) {
    QObject::connect(Shown(), &QTabWidget::currentChanged, this, [this](int index) { Choose(index); });
  }

  // Puts a sheet's page among the tabs in the model's order.
  void Insert(forms::TabSheet& sheet, QWidget* page) {
    int at = 0;
    while (at < Shown()->count() && SheetAt(at) && SheetAt(at)->PageIndex() < sheet.PageIndex()) ++at;
    const QSignalBlocker blocker(Shown());
    Shown()->insertTab(at, page, ToView(sheet.Caption()));
    Shown()->setTabVisible(at, sheet.TabVisible());
    ShowActivePage();
  }
  void ShowTab(forms::TabSheet& sheet, QWidget* page) {
    const int at = Shown()->indexOf(page);
    if (at < 0) return;
    const QSignalBlocker blocker(Shown());
    Shown()->setTabText(at, ToView(sheet.Caption()));
    Shown()->setTabVisible(at, sheet.TabVisible());
    ShowActivePage();
  }

protected:
  forms::PropertySet UserState() const override { return {P::ActivePage}; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::ActivePage)) ShowActivePage();
  }

private:
  QTabWidget* Shown() const { return static_cast<QTabWidget*>(Widget()); }
  forms::TabSheet* SheetAt(int index) const {
    ControlPeer* peer = Registry().PeerHolding(Shown()->widget(index));
    return peer ? dynamic_cast<forms::TabSheet*>(&peer->Model()) : nullptr;
  }
  void ShowActivePage() {
    ControlPeer* active = Registry().PeerOf(pages_.ActivePage());
    if (active && Shown()->indexOf(active->Widget()) >= 0) Shown()->setCurrentWidget(active->Widget());
  }
  void Choose(int index) {
    forms::TabSheet* sheet = SheetAt(index);
    if (sheet) AsUserAction([&] { forms::AsUser(pages_).ChoosePage(*sheet); });
  }
  forms::PageControl& pages_;
};

// A sheet's page lives in its page control's tabs, which place and show it.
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
  }

protected:
  bool TakesMouse() const override { return false; }
  void ShowBounds() override {}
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
