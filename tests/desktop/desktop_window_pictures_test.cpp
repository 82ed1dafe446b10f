// A picture of every window as the desktop view shows it, written into the
// build folder for a person to look at: window-pictures/<form name>.png and
// contact-sheet.png with all of them side by side; and each further page of
// a window as page-pictures/<form name>-<page name>.png. The windows are taken
// from the application itself, so that a window added later is pictured too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "platform/forms/application.h"
#include "platform/forms/web_browser.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/form_pages.h"
#include "test_folders.h"

namespace {

using hanaso_test::CollectPageControls;
using hanaso_test::DesktopViewTest;
using hanaso_test::RestorePages;
using hanaso_test::ShowEnclosingPages;

struct WindowPicture {
  QString name, caption;
  QImage image;
};

std::string SizeText(QSize size) { return std::to_string(size.width()) + " x " + std::to_string(size.height()); }

// Whether a control has something of its own to draw: pictures and web pages
// stay one colour until they are given one, and panels only hold them.
bool DrawsMoreThanPictures(const forms::Control& parent) {
  for (const forms::Control* child : parent.Controls()) {
    if (!child->Visible() || dynamic_cast<const forms::Image*>(child) || dynamic_cast<const forms::WebBrowser*>(child))
      continue;
    if (!dynamic_cast<const forms::Panel*>(child) || DrawsMoreThanPictures(*child)) return true;
  }
  return false;
}

#ifdef __SANITIZE_ADDRESS__
// The web engine's own allocator and threads are not built for the sanitizers.
constexpr bool kWebPagesShown = false;
#else
constexpr bool kWebPagesShown = true;
#endif

bool HoldsAWebPage(const forms::Control& parent) {
  return std::any_of(parent.Controls().begin(), parent.Controls().end(), [](const forms::Control* child) {
    return dynamic_cast<const forms::WebBrowser*>(child) || HoldsAWebPage(*child);
  });
}

bool OneFlatColour(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  const QRgb first = pixels.pixel(0, 0);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (std::any_of(row, row + pixels.width(), [first](QRgb pixel) { return pixel != first; })) return false;
  }
  return true;
}

// The pictures as labelled thumbnails in a grid, in creation order.
class ContactSheet {
public:
  static constexpr int kThumbWidth = 320, kThumbHeight = 240, kLabelHeight = 40, kGap = 8;

  explicit ContactSheet(int count)
      : columns_(std::max(1, static_cast<int>(std::ceil(std::sqrt(count))))),
        rows_((count + columns_ - 1) / columns_),
        sheet_(columns_ * CellWidth() + kGap, rows_ * CellHeight() + kGap, QImage::Format_RGB32) {
    sheet_.fill(Qt::darkGray);
  }

  void Add(const WindowPicture& picture) {
    const QPoint cell(kGap + (placed_ % columns_) * CellWidth(), kGap + (placed_ / columns_) * CellHeight());
    ++placed_;
    QPainter painter(&sheet_);
    painter.fillRect(QRect(cell, QSize(kThumbWidth, kThumbHeight + kLabelHeight)), Qt::white);
    const QImage thumb = picture.image.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(cell + QPoint((kThumbWidth - thumb.width()) / 2, (kThumbHeight - thumb.height()) / 2), thumb);
    painter.setPen(Qt::black);
    const QRect label(cell + QPoint(4, kThumbHeight), QSize(kThumbWidth - 8, kLabelHeight));
    const QString size = QString(" %1x%2").arg(picture.image.width()).arg(picture.image.height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, picture.name + size + "\n" + picture.caption);
  }

  const QImage& Image() const { return sheet_; }

private:
  static int CellWidth() { return kThumbWidth + kGap; }
  static int CellHeight() { return kThumbHeight + kLabelHeight + kGap; }

  int columns_, rows_;
  int placed_ = 0;
  QImage sheet_;
};

class WindowPicturesTest : public DesktopViewTest {
protected:
  explicit WindowPicturesTest(const char* folder = "window-pictures")
      : folder_(std::filesystem::path(HANASO_DESKTOP_BUILD_DIR) / folder) {
    // Shards write into the folder side by side; each picture overwrites its
    // own file, so the folder is never emptied here.
    std::filesystem::create_directories(folder_);
  }

  // Shows the form, lets the view settle, grabs its window and hides it again.
  WindowPicture Picture(forms::Form& form) {
    form.Show();
    Settle();
    WindowPicture picture{QString::fromStdString(form.Name()), QString::fromStdString(text::ToUtf8(form.Caption())),
                          {}};
    if (QWidget* window = Shown(form)) picture.image = window->grab().toImage();
    form.Hide();
    Settle();
    return picture;
  }

  QString PathOf(const QString& fileName) const {
    return QString::fromStdString((folder_ / fileName.toStdString()).string());
  }

  const std::filesystem::path folder_;
};

TEST_F(WindowPicturesTest, EveryWindowIsPicturedWholeAtItsSizeAndOnAContactSheet) {
  const std::vector<forms::Form*> forms = app->Forms();
  ASSERT_GT(forms.size(), 1u);
  ContactSheet sheet(static_cast<int>(forms.size()));
  for (forms::Form* form : forms) {
    if (!kWebPagesShown && HoldsAWebPage(*form)) continue;
    SCOPED_TRACE(form->Name());
    const WindowPicture picture = Picture(*form);
    ASSERT_FALSE(picture.image.isNull()) << "the window was not shown";
    const QString path = PathOf(picture.name + ".png");
    ASSERT_TRUE(picture.image.save(path));
    sheet.Add(picture);

    const QImage written(path);
    EXPECT_EQ(SizeText(written.size()), SizeText({form->Width(), form->Height()})) << "the window at its designed size";
    if (DrawsMoreThanPictures(*form)) {
      EXPECT_FALSE(OneFlatColour(written)) << "nothing drawn in the window";
    }
  }
  const QString sheetPath = PathOf("contact-sheet.png");
  ASSERT_TRUE(sheet.Image().save(sheetPath));
  EXPECT_EQ(QImage(sheetPath).size(), sheet.Image().size());
}

// Pages behind the first one, each shown as a user's tab click would, and the
// internet window with the groups its "IPアドレス操作" shows. A folder of
// their own, which the other test's shard does not empty.
class PagePicturesTest : public WindowPicturesTest {
protected:
  PagePicturesTest() : WindowPicturesTest("page-pictures") {}
};

TEST_F(PagePicturesTest, EveryFurtherPageAndTheInternetWindowsOperationGroupsArePictured) {
  for (forms::Form* form : app->Forms()) {
    if (!kWebPagesShown && HoldsAWebPage(*form)) continue;
    std::vector<forms::PageControl*> pageControls;
    CollectPageControls(*form, pageControls);
    for (forms::PageControl* pages : pageControls) {
      forms::TabSheet* const first = pages->ActivePage();
      const auto enclosing = ShowEnclosingPages(*pages);
      // The window's own picture shows the first page unless another page hides it.
      const bool firstPictured = std::all_of(enclosing.begin(), enclosing.end(), [](const auto& shown) {
        return shown.first->ActivePage() == shown.second;
      });
      for (forms::TabSheet* page : pages->Pages()) {
        if ((page == first && firstPictured) || !page->TabVisible()) continue;
        SCOPED_TRACE(form->Name() + "-" + page->Name());
        pages->SetActivePage(page);
        const WindowPicture picture = Picture(*form);
        ASSERT_FALSE(picture.image.isNull()) << "the window was not shown";
        ASSERT_TRUE(picture.image.save(PathOf(picture.name + "-" + QString::fromStdString(page->Name()) + ".png")));
        EXPECT_EQ(SizeText(picture.image.size()), SizeText({form->Width(), form->Height()}));
      }
      pages->SetActivePage(first);
      RestorePages(enclosing);
    }
  }
  for (forms::GroupBox* group : {Fip_list->GroupBox2, Fip_list->GroupBox9, Fip_list->GroupBox10}) group->Show();
  const WindowPicture picture = Picture(*Fip_list);
  ASSERT_FALSE(picture.image.isNull());
  ASSERT_TRUE(picture.image.save(PathOf("Fip_list-operation-groups.png")));
  EXPECT_FALSE(OneFlatColour(picture.image));
  // The bridge monitor's groups, as the management code shows them, and the
  // echo-back group that the bridge keeper's room shows.
  for (forms::GroupBox* group :
       {Fip_list->BridgeMonitorSenderGroup, Fip_list->BridgeMonitorReceiverGroup, Fip_list->GroupBox_echo})
    group->Show();
  Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet3);
  const WindowPicture monitorPage = Picture(*Fip_list);
  ASSERT_FALSE(monitorPage.image.isNull());
  ASSERT_TRUE(monitorPage.image.save(PathOf("Fip_list-bridge-monitor-groups.png")));
  EXPECT_FALSE(OneFlatColour(monitorPage.image));
}

// The communication page as the reverse-C bridge keeper has it: the lists,
// the online address list with its option boxes, the search button and the
// venue, echo-back and display-side groups.
TEST_F(PagePicturesTest, TheInternetWindowOfTheBridgeKeeperIsPictured) {
  for (forms::Control* shown : std::initializer_list<forms::Control*>{
           Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15, Fip_list->GroupBox33, Fip_list->GroupBox55,
           Fip_list->GroupBox56, Fip_list->Button87})
    shown->Show();
  const WindowPicture picture = Picture(*Fip_list);
  ASSERT_FALSE(picture.image.isNull());
  ASSERT_TRUE(picture.image.save(PathOf("Fip_list-bridge-keeper.png")));
  EXPECT_FALSE(OneFlatColour(picture.image));
}

// The team-input practice page with every practice control shown, as its
// "全メニュー入り切り" shows them.
TEST_F(PagePicturesTest, TheExternalToolsPracticePageIsPicturedWithEveryPracticeControl) {
  F_DLL_main->PageControl1->SetActivePage(F_DLL_main->TabSheet5);
  F_DLL_main->CheckBox36->SetChecked(true);
  const WindowPicture picture = Picture(*F_DLL_main);
  ASSERT_FALSE(picture.image.isNull());
  ASSERT_TRUE(picture.image.save(PathOf("F_DLL_main-practice-controls.png")));
  EXPECT_FALSE(OneFlatColour(picture.image));
}

// The slide editor's edit page in its two arrangements, each pressed as a user would.
TEST_F(PagePicturesTest, TheSlideEditorsEditPageIsPicturedInEitherArrangement) {
  TF_slide_editer& editor = *F_slide_editer;
  editor.PageControl1->SetActivePage(editor.TabSheet3);
  for (const auto& [button, name] : {std::pair{editor.Button9, "F_slide_editer-without-timing.png"},
                                     std::pair{editor.Button10, "F_slide_editer-with-timing.png"}}) {
    editor.Show();
    forms::AsUser(*button).Click();
    const WindowPicture picture = Picture(editor);
    ASSERT_FALSE(picture.image.isNull());
    ASSERT_TRUE(picture.image.save(PathOf(name)));
    EXPECT_FALSE(OneFlatColour(picture.image));
  }
}

}  // namespace
