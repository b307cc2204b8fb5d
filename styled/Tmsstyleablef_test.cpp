/*
 * Tests TTMSStylableForm through ToolForm, a small tool window, covering four things: how a style
 * message restyles every child, style messages arriving over the local tool-message channel,
 * saving and restoring control state through the settings file, and rescaling at a new resolution.
 * The fixture saves and restores the style, font scale and image height globals, because the
 * form's styler and resolution code write them.
 */
#include "styled/Tmsstyleablef.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <cstdlib>
#include <filesystem>

#include "platform/TestTempFolder.h"
#include "runtime1/painting/Tms_utils.h"
#include "runtime2/Tool_image_basics.h"
#include "styled/Mytmsadvofficepageru.h"
#include "styled/Qt_canvas.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

// A tool's form: a pager with a list and a check box, a grid and an edit.
class ToolForm : public TTMSStylableForm {
 public:
  // With the default empty name, TheIniName returns nothing, so such a form neither reads nor
  // writes a settings file.
  explicit ToolForm(std::u16string ini = {}) : ini_(std::move(ini)) {
    auto* layout = new QVBoxLayout(this);
    pager = new TVXAdvOfficePager(this);
    // These object names are what the resolution test expects to read back from the form's resize
    // list.
    pager->setObjectName("pager");
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    list = new QListWidget(page);
    list->setObjectName("words");
    list->addItems({"the", "and", "of"});
    check = new QCheckBox("Case sensitive", page);
    check->setObjectName("caseSensitive");
    pageLayout->addWidget(list);
    pageLayout->addWidget(check);
    pager->addTab(page, "Settings");
    grid = new QTableWidget(3, 2, this);
    grid->setObjectName("grid");
    edit = new QLineEdit(this);
    edit->setObjectName("search");
    layout->addWidget(pager);
    layout->addWidget(grid);
    layout->addWidget(edit);
    // 320 by 360 is the 96 dots-per-inch size that the resolution test expects the form to return
    // to after being doubled.
    resize(320, 360);
  }
  std::u16string TheIniName() const override { return ini_; }

  TVXAdvOfficePager* pager;
  QListWidget* list;
  QCheckBox* check;
  QTableWidget* grid;
  QLineEdit* edit;

 private:
  std::u16string ini_;
};

class StylableFormTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    style_ = GlobalTMSStyle;
    scale_ = GlobalMonitorFontScale;
    height_ = GlobalImageHeight;
  }
  void TearDown() override {
    GlobalTMSStyle = style_;
    GlobalMonitorFontScale = scale_;
    GlobalImageHeight = height_;
    // The resolution test installs hooks that capture its local variables, so the hooks are reset
    // before those locals go out of scope.
    ResolutionHooks() = TResolutionHooks();
    TempFolderTest::TearDown();
  }
  TTMSStyle style_{};
  float scale_ = 1;
  int32_t height_ = 0;
};

// A style's expected background colour, the value every widget's window colour is compared
// against.
QColor StyleColour(TTMSStyle style) { return *QColorOf(GetABaseTMSBackgroundColour(style)); }

// Every widget of the form shows `colour` as its window colour.
void ExpectEveryWidgetIn(const QWidget& form, const QColor& colour) {
  EXPECT_EQ(form.palette().color(QPalette::Window), colour);
  // Every descendant is checked, including the page nested inside the pager, because children with
  // no palette of their own inherit the form's colour.
  for (const QWidget* child : form.findChildren<QWidget*>()) {
    EXPECT_EQ(child->palette().color(QPalette::Window), colour) << child->metaObject()->className();
  }
}

TEST_F(StylableFormTest, AStyleChangeReachesEveryChild) {
  GlobalTMSStyle = tms_light_blue;
  ToolForm form;
  int hooked = 0;
  // The hook counts only calls for the list that arrive with the current global style, and returns
  // false for every other control. The expected total of 2 is one call from AddAFormStyler and one
  // from the style message.
  const int hook = AddComponentStyleHook([&](QWidget* w, TTMSStyle style) {
    if (w != form.list) return false;
    hooked += style == GlobalTMSStyle;
    return true;
  });
  form.AddAFormStyler();
  ASSERT_NE(form.GetFormStyler(), nullptr);
  EXPECT_EQ(form.GetFormStyler()->Style(), tms_light_blue);
  ExpectEveryWidgetIn(form, StyleColour(tms_light_blue));
  // Both styles must have different colours, or the later check that the colour changed would
  // prove nothing.
  ASSERT_NE(StyleColour(tms_light_blue), StyleColour(tms_olive));

  // Changing the global alone restyles nothing; the form only takes the new style when the message
  // arrives.
  GlobalTMSStyle = tms_olive;
  TToolMessage other;
  other.WParam = 702;  // not a style change
  form.WMBroadcastByShell(other);
  ExpectEveryWidgetIn(form, StyleColour(tms_light_blue));
  TToolMessage changed;
  // The high word is set to 3 to show that a message whose low word is the style code still counts
  // as a style change.
  changed.WParam = (3 << 16) | kStyleChangedCode;
  // Result is preset to 7 so the check afterwards shows the handler reset it to 0.
  changed.Result = 7;
  form.WMBroadcastByShell(changed);
  EXPECT_EQ(changed.Result, 0);
  EXPECT_EQ(form.GetFormStyler()->Style(), tms_olive);
  ExpectEveryWidgetIn(form, StyleColour(tms_olive));
  EXPECT_EQ(hooked, 2);
  RemoveComponentStyleHook(hook);

  const QImage picture = testing::GrabWidget(form);
  testing::SavePicture(picture, "stylable_form_olive");
  // The strip is 320 by 8, or 2560 pixels; more than 320 of them must be the olive background.
  EXPECT_GT(testing::CountColour(picture, QRect(0, 0, 320, 8), StyleColour(tms_olive)), 320);
}

TEST_F(StylableFormTest, StyleBroadcastsArriveThroughTheLocalChannel) {
  const char* before = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = before ? before : "";
  // The channel's socket is placed under the temp folder, and the variable is restored at the end
  // of the test.
  setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  GlobalTMSStyle = tms_light_blue;
  {
    ToolForm form;
    form.AddAFormStyler();
    ASSERT_TRUE(StartToolMessageListening());
    EXPECT_EQ(BroadcastStyleChange(), 0);  // never to itself
    GlobalTMSStyle = tms_pink;
    // As another tool would send it.
    TToolMessage message;
    message.WParam = (2 << 16) | kStyleChangedCode;
    // Sent straight to the folder, the message reaches this process's own listener: one recipient.
    ASSERT_EQ(BroadcastToolMessage(ToolMessageFolder(), message), 1);
    QElapsedTimer timer;
    timer.start();
    // Delivery is asynchronous, so events are pumped in 20 ms slices for up to 5 seconds.
    while (form.GetFormStyler()->Style() != tms_pink && timer.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(form.GetFormStyler()->Style(), tms_pink);
    ExpectEveryWidgetIn(form, StyleColour(tms_pink));
    StopToolMessageListening();
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "verbex7"));  // the socket went with the channel
  if (before) {
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

TEST_F(StylableFormTest, ControlsAreRestoredWhenShownAndSavedWhenDestroyed) {
  const std::u16string ini = Path("tool/form.ini");
  {
    ToolForm form(ini);
    form.show();
    form.check->setChecked(true);
    form.edit->setText("quick brown");
  }
  ASSERT_TRUE(std::filesystem::exists(dir_ / "tool" / "form.ini"));
  ToolForm again(ini);
  // Restoring happens at show, not at construction.
  EXPECT_FALSE(again.check->isChecked());
  again.show();
  EXPECT_TRUE(again.check->isChecked());
  EXPECT_EQ(again.edit->text(), "quick brown");

  // A form class that names no file reads and writes nothing.
  {
    ToolForm nameless;
    nameless.show();
    nameless.edit->setText("never saved");
  }
  // Only the "tool" folder exists, so the nameless form wrote nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(StylableFormTest, AHigherResolutionResizesTheListedControls) {
  // Pixel counts of 36 and above map to 40, and smaller ones to 20.
  ResolutionHooks().NearestImageHeight = [](int32_t pixels) { return pixels >= 36 ? 40 : 20; };
  int imagesGiven = 0;
  ResolutionHooks().SetSharedImages = [&](QObject*, int32_t height) { imagesGiven += height == 40; };
  ToolForm form;
  form.AddAFormStyler();
  TStringList names;
  for (int i = 0; i < form.ComponentsToResize()->Count(); ++i) names.Add((*form.ComponentsToResize())[i]);
  // Listed in creation order; the line edit is not among the controls that must be resized.
  EXPECT_EQ(names.CommaText(), u"pager,words,caseSensitive,grid");

  form.CorrigeFormScreenRes();  // 96 dots per inch offscreen: nothing to adjust
  EXPECT_FALSE(form.needs_size_adjust);
  EXPECT_EQ(GlobalImageHeight, 20);

  // At 192 dots per inch the scale is 192/96 = 2.0, which maps the image height to 40. The
  // suggested rectangle is stored and the form takes its size.
  form.WMDpiChanged(192, QRect(10, 20, 640, 720));
  EXPECT_TRUE(form.needs_size_adjust);
  EXPECT_EQ(form.Win_recommended_size, QRect(10, 20, 640, 720));
  EXPECT_EQ(form.size(), QSize(640, 720));
  EXPECT_FLOAT_EQ(GlobalMonitorFontScale, 2.0f);
  EXPECT_EQ(GlobalImageHeight, 40);
  // Row heights double from 16 to 32, and each of the four listed controls is given the 40-pixel
  // images once.
  EXPECT_EQ(form.list->sizeHintForRow(0), 32);
  EXPECT_EQ(form.grid->verticalHeader()->defaultSectionSize(), 32);
  EXPECT_EQ(form.pager->iconSize(), QSize(40, 40));
  EXPECT_EQ(imagesGiven, 4);
  form.show();
  testing::SavePicture(testing::GrabWidget(form), "stylable_form_192dpi");

  // Returning to 96 with an empty rectangle halves the form back to 320 by 360 and the rows back
  // to 16.
  form.WMDpiChanged(96, QRect());
  EXPECT_EQ(form.size(), QSize(320, 360));
  EXPECT_TRUE(form.needs_size_adjust);  // once set, it stays
  EXPECT_EQ(form.list->sizeHintForRow(0), 16);
}

}  // namespace
}  // namespace vx
