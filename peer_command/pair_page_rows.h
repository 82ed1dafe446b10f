/*
 * Describes the four pairs as data, so that building the page, sending a request and refreshing
 * the labels each run one piece of code over the same rows. The form code creates a pair's
 * controls from a row and stores them through its member pointers. The page code later reads the
 * choices through those pointers and writes the names to the contact window. The controls must
 * therefore be created before a request or a refresh uses a row.
 */
#pragma once
// The partner-operation page's four pairs, one row each: the row names the
// controls the page creates for the pair, the log title and error tag of its
// request, and the contact window's labels that show its two names.
#include <array>

#include "internet/ip_list.h"
#include "side_channels/renraku_9i.h"

// Holds pointers to members, not controls, so a row can be constant and needs a window object when
// it is used.
struct PairPageRow {
  const char* GroupName;
  const char8_t* GroupCaption;
  forms::GroupBox* TFip_list::*Group;
  const char* MemberAName;
  forms::RadioGroup* TFip_list::*MemberA;
  void (TFip_list::*MemberAClick)(forms::Component*);
  const char* MemberBName;
  forms::RadioGroup* TFip_list::*MemberB;
  void (TFip_list::*MemberBClick)(forms::Component*);
  const char* ButtonName;
  forms::Button* TFip_list::*Button;
  void (TFip_list::*ButtonClick)(forms::Component*);
  const char8_t* Title;
  // Passed to SendToPeer with the request; each pair has its own, ip48 to ip51.
  const char* ErrorTag;
  forms::Label* TFrenraku_9i::*LabelA;
  forms::Label* TFrenraku_9i::*LabelB;
};

// The index is the pair number less one. Control numbers do not follow it: the second row has
// RadioGroup11 and RadioGroup12.
inline const std::array<PairPageRow, 4> kPairPageRows = {{
    {"GroupBox25", u8"①ペア", &TFip_list::GroupBox25, "RadioGroup1", &TFip_list::RadioGroup1,
     &TFip_list::RadioGroup1Click, "RadioGroup2", &TFip_list::RadioGroup2, &TFip_list::RadioGroup2Click, "Button40",
     &TFip_list::Button40, &TFip_list::Button40Click, u8"---①ペアのパートナーの遠隔操作の送信---", "ip48",
     &TFrenraku_9i::Label8, &TFrenraku_9i::Label9},
    {"GroupBox29", u8"②ペア", &TFip_list::GroupBox29, "RadioGroup11", &TFip_list::RadioGroup11,
     &TFip_list::RadioGroup11Click, "RadioGroup12", &TFip_list::RadioGroup12, &TFip_list::RadioGroup12Click,
     "Button62", &TFip_list::Button62, &TFip_list::Button62Click, u8"---②ペアのパートナーの遠隔操作の送信---", "ip49",
     &TFrenraku_9i::Label10, &TFrenraku_9i::Label11},
    {"GroupBox27", u8"③ペア", &TFip_list::GroupBox27, "RadioGroup7", &TFip_list::RadioGroup7,
     &TFip_list::RadioGroup7Click, "RadioGroup8", &TFip_list::RadioGroup8, &TFip_list::RadioGroup8Click, "Button63",
     &TFip_list::Button63, &TFip_list::Button63Click, u8"---③ペアのパートナーの遠隔操作の送信---", "ip50",
     &TFrenraku_9i::Label12, &TFrenraku_9i::Label13},
    {"GroupBox28", u8"④ペア", &TFip_list::GroupBox28, "RadioGroup9", &TFip_list::RadioGroup9,
     &TFip_list::RadioGroup9Click, "RadioGroup10", &TFip_list::RadioGroup10, &TFip_list::RadioGroup10Click,
     "Button64", &TFip_list::Button64, &TFip_list::Button64Click, u8"---④ペアのパートナーの遠隔操作の送信---", "ip51",
     &TFrenraku_9i::Label14, &TFrenraku_9i::Label15},
}};
