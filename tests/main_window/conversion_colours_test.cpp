/*
 * Clicks the two conversion colour buttons with prepared dialog answers and compares the
 * composition colours of seven rich edits before and after. The expected sets are read just before
 * each click, so every case builds on the colours left by the one before. The shared colour dialog
 * and the voice memo must come out unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"

namespace {

class ConversionColoursTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // The order must stay fixed, since the expected sets are matched to the boxes by index.
  std::vector<forms::RichEdit*> Boxes() const {
    return {talk2e->RichEdit1,        talk2e->RichEdit2,        Fsub_input_9i->RichEdit1, Fsub_input_9i->RichEdit2,
            Ftemp_mae_9i->RichEdit1, Ftemp_mae_9i->RichEdit2, Ftemp_mae_9i->RichEdit3};
  }
};

// ColorDialog1 holds the display background, which the chroma key hides:
// choosing a conversion colour must leave it alone.
TEST_F(ConversionColoursTest, TheButtonsColourTheClauseBeingConvertedInTheSevenRichEdits) {
  struct Case {
    const char* name;
    forms::Button* Ttalk2e::*button;
    std::string answer;
    gfx::Color forms::CompositionColor::*part;  // null: nothing changes
    gfx::Color chosen;
  };
  // The answers are colour numbers with red in the low byte: 255 is pure red, and 65280, or 255
  // times 256, pure green.
  const Case cases[] = {
      {"text colour", &Ttalk2e::Button27, "ok:255", &forms::CompositionColor::Text, gfx::RGB(255, 0, 0)},
      {"background", &Ttalk2e::Button34, "ok:65280", &forms::CompositionColor::Background, gfx::RGB(0, 255, 0)},
      {"cancelled", &Ttalk2e::Button27, "cancel", nullptr, gfx::kBlack},
  };
  const gfx::Color displayBackground = gfx::RGB(1, 2, 3);
  talk2e->ColorDialog1->SelColor = displayBackground;
  forms::Memo& voice = *Fsub_input_9i->Memo1;
  const gfx::Color voiceColour = voice.Color();
  const gfx::Font voiceFont = voice.Font();
  for (const Case& c : cases) {
    std::vector<forms::CompositionColorSet> expected;
    for (forms::RichEdit* box : Boxes()) {
      expected.push_back(box->CompositionColors());
      // Just the clause being converted changes; comparing whole sets catches a change to the
      // other clause kinds.
      if (c.part) expected.back()[forms::kClauseTargetConverted].*c.part = c.chosen;
    }
    dialogs.Answers = {c.answer};
    forms::AsUser(*(talk2e->*c.button)).Click();
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(Boxes()[i]->CompositionColors(), expected[i]) << c.name << ": " << Boxes()[i]->Owner()->Name()
                                                              << "." << Boxes()[i]->Name();
    // Shows that the colour dialog did open, also in the cancelled case, where unchanged colours
    // alone would prove nothing.
    EXPECT_EQ(dialogs.Records.back().Kind, "color") << c.name;
  }
  EXPECT_EQ(talk2e->ColorDialog1->SelColor, displayBackground);
  EXPECT_EQ(voice.Color(), voiceColour);
  EXPECT_EQ(voice.Font(), voiceFont);
}

}  // namespace
