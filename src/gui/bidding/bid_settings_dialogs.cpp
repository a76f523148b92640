/*
 * Builds three modal dialogs that edit one side's bidding items in a block of settings owned by
 * the caller. Each constructor reads the items through Item, sets its controls and ends with
 * FinishLayout, which adds the buttons and places the window. OK runs the dialog's Store, which
 * writes through SetItem straight into the block. The convention and treatment dialogs are driven
 * by constant tables, so table order fixes both the layout and the index of each control.
 */
#include "bidding/bid_settings_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bidding/bid_settings.h"
#include "dialog_parts.h"

namespace kelvara::gui {
namespace {

// The dialogs open at the main window's left + 2340 and top + 965 twips.
constexpr int kDialogLeftTwips = 2340;
constexpr int kDialogTopTwips = 965;

// One row ties a check box to its item: name becomes the Qt object name, caption the visible text,
// and offset selects the item in the block.
struct ConventionBox {
  const char* name;
  const char* caption;
  int offset;
};

// Top to bottom, as the dialog shows them.
constexpr std::array<ConventionBox, 13> kConventionBoxes{{
    {"CheckWeak2", "ウィーク２", bid_block::kWeak2},
    {"CheckNegative", "ネガティブダブル", bid_block::kNegativeDouble},
    {"CheckUnusual", "アンユージュアルＮＴ", bid_block::kUnusualNT},
    {"CheckGerber", "ガーバー", bid_block::kGerber},
    {"CheckFlannery", "フラナリー２Ｄ", bid_block::kFlannery},
    {"CheckOgust", "オーガスト", bid_block::kOgust},
    {"CheckGamble", "ギャンブリング３ＮＴ", bid_block::kGambling3NT},
    {"CheckRKCB", "ﾛｰﾏﾝｷｰｶｰﾄﾞ ﾌﾞﾗｯｸｳｯﾄﾞ", bid_block::kRKCB},
    {"CheckDOPI", "ＤＯＰＩ", bid_block::kDOPI},
    {"CheckJacoby", "ジャコビトランスファー", bid_block::kJacoby},
    {"CheckTexas", "テキサストランスファー", bid_block::kTexas},
    {"CheckFlint", "フリント", bid_block::kFlint},
    {"CheckMaximal", "ﾏｷｼﾏﾑ ｵｰﾊﾞｰｺｰﾙ ﾀﾞﾌﾞﾙ", bid_block::kMaximal},
}};
// Positions in kConventionBoxes. They must follow when rows are added, removed or moved, since the
// Weak 2 logic finds its boxes by them.
constexpr int kWeak2Box = 0;
constexpr int kFlanneryBox = 4;
constexpr int kOgustBox = 5;

// The position in the two option arrays is also the stored value: 0 for the first option, 1 for
// the second.
struct TreatmentFrame {
  const char* name;
  const char* caption;
  int offset;
  const char* optionNames[2];
  const char* optionCaptions[2];
};

constexpr std::array<TreatmentFrame, 3> kTreatmentFrames{{
    {"Frame1NT",
     "1NT オープン",
     bid_block::kOneNTRange,
     {"Option1NTH", "Option1NTL"},
     {"16 - 18 HCP", "15 - 17 HCP"}},
    {"Frame2NT",
     "2NT オープン",
     bid_block::kTwoNTRange,
     {"Option2NTH", "Option2NTL"},
     {"22 - 24 HCP", "21 - 22 HCP"}},
    {"Frame1CL",
     "1C-1NTレスポンス",
     bid_block::kOneClubOneNTRange,
     {"Option1CLH", "Option1CLL"},
     {"9 - 11 HCP", "8 - 10 HCP"}},
}};

}  // namespace

// The block is kept by reference and must outlive the dialog. A side other than kSideEW is treated
// as kSideNS.
BidSettingsDialog::BidSettingsDialog(BidSettingsBlock& block, int side, const char* captionNS,
                                     const char* captionEW, QWidget* parent)
    : QDialog(parent), block_(block), side_(side == kSideEW ? kSideEW : kSideNS) {
  setWindowTitle(QString::fromUtf8(side_ == kSideNS ? captionNS : captionEW));
  setModal(true);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Derived constructors call this last. The lambda reaches the virtual Store only on a click, when
// the derived object is complete, and placement follows the layout because PlaceFrameAt may size
// the window from its content.
void BidSettingsDialog::FinishLayout(QLayout* content) {
  const OkCancelButtons buttons = FinishOkCancelDialog(this, content, [this] { Store(); });
  ok_ = buttons.ok;
  cancel_ = buttons.cancel;
  PlaceOnTable(this, parentWidget(), kDialogLeftTwips, kDialogTopTwips);
}

i16 BidSettingsDialog::Item(int offset) const {
  return BlockItem(block_, offset, side_);
}

void BidSettingsDialog::SetItem(int offset, i16 value) {
  SetBlockItem(block_, offset, side_, value);
}

// System.

SystemDialog::SystemDialog(BidSettingsBlock& block, int side, QWidget* parent)
    : BidSettingsDialog(block, side, "N-S システム設定", "E-W システム設定", parent) {
  setObjectName(QStringLiteral("SysForm1"));
  // Sharing one parent makes the two radio buttons exclusive without a button group.
  optionS_ = new QRadioButton(QString::fromUtf8("JCBLスタンダード"), this);
  optionS_->setObjectName(QStringLiteral("OptionS"));
  optionP_ = new QRadioButton(QString::fromUtf8("プレシジョンクラブ"), this);
  optionP_->setObjectName(QStringLiteral("OptionP"));
  (Item(bid_block::kSystem) != 0 ? optionP_ : optionS_)->setChecked(true);
  auto* content = new QVBoxLayout;
  content->addWidget(optionS_);
  content->addWidget(optionP_);
  FinishLayout(content);
}

void SystemDialog::Store() {
  // With neither option selected the stored system stays as it was.
  if (optionS_->isChecked())
    SetItem(bid_block::kSystem, 0);
  else if (optionP_->isChecked())
    SetItem(bid_block::kSystem, 1);
}

// Conventions.

ConventionsDialog::ConventionsDialog(BidSettingsBlock& block, int side, QWidget* parent)
    : BidSettingsDialog(block, side, "N-S コンベンション設定", "E-W コンベンション設定", parent) {
  setObjectName(QStringLiteral("ConForm1"));
  auto* content = new QVBoxLayout;
  for (std::size_t i = 0; i < kConventionBoxes.size(); ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(kConventionBoxes[i].caption), this);
    box->setObjectName(QString::fromLatin1(kConventionBoxes[i].name));
    // A value other than 1 shows as unchecked, and Store turns it into 0 unless it skips the item.
    box->setChecked(Item(kConventionBoxes[i].offset) == 1);
    boxes_[i] = box;
    content->addWidget(box);
  }
  // Flannery 2D and Ogust are answers to a weak two opening: grayed without Weak 2.
  if (Item(bid_block::kWeak2) != 1) Weak2Changed(false);
  // Connected only now: setChecked on the first box could otherwise call Weak2Changed while the
  // Flannery and Ogust entries of boxes_ are still null.
  connect(CheckWeak2(), &QCheckBox::toggled, this, &ConventionsDialog::Weak2Changed);
  FinishLayout(content);
}

QCheckBox* ConventionsDialog::CheckWeak2() const {
  return Box(kWeak2Box);
}
QCheckBox* ConventionsDialog::CheckFlannery() const {
  return Box(kFlanneryBox);
}
QCheckBox* ConventionsDialog::CheckOgust() const {
  return Box(kOgustBox);
}

// Reloads from the block, not from what the box last showed: if Flannery is stored as 1 and the
// user clears it, switching Weak 2 off and on checks it again.
void ConventionsDialog::ShowStored(QCheckBox* box, int offset) {
  box->setTristate(false);
  box->setEnabled(true);
  box->setChecked(Item(offset) == 1);
}

void ConventionsDialog::Weak2Changed(bool checked) {
  if (checked) {
    ShowStored(CheckFlannery(), bid_block::kFlannery);
    ShowStored(CheckOgust(), bid_block::kOgust);
    return;
  }
  // The partial state is for display; Store skips both boxes while Weak 2 is off, so it does not
  // reach the block.
  for (QCheckBox* box : {CheckFlannery(), CheckOgust()}) {
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    box->setEnabled(false);
  }
}

void ConventionsDialog::Store() {
  const bool weak2 = CheckWeak2()->isChecked();
  for (std::size_t i = 0; i < kConventionBoxes.size(); ++i) {
    const int offset = kConventionBoxes[i].offset;
    // Without Weak 2 the stored Flannery 2D and Ogust keep their values.
    if (!weak2 && (offset == bid_block::kFlannery || offset == bid_block::kOgust)) continue;
    SetItem(offset, boxes_[i]->checkState() == Qt::Checked ? i16{1} : i16{0});
  }
}

// Treatments.

TreatmentsDialog::TreatmentsDialog(BidSettingsBlock& block, int side, QWidget* parent)
    : BidSettingsDialog(block, side, "N-S トリートメント設定", "E-W トリートメント設定", parent) {
  setObjectName(QStringLiteral("TreForm1"));
  auto* content = new QVBoxLayout;
  for (std::size_t f = 0; f < kTreatmentFrames.size(); ++f) {
    const TreatmentFrame& frame = kTreatmentFrames[f];
    auto* group = new QGroupBox(QString::fromUtf8(frame.caption), this);
    group->setObjectName(QString::fromLatin1(frame.name));
    auto* rows = new QVBoxLayout(group);
    for (std::size_t value = 0; value < 2; ++value) {
      // The group as parent keeps the choice exclusive within its frame; with the dialog as
      // parent, all six options would exclude each other.
      auto* option = new QRadioButton(QString::fromUtf8(frame.optionCaptions[value]), group);
      option->setObjectName(QString::fromLatin1(frame.optionNames[value]));
      rows->addWidget(option);
      options_[f][value] = option;
    }
    // Any nonzero item selects the second option, and Store writes it back as 1.
    options_[f][Item(frame.offset) != 0 ? 1 : 0]->setChecked(true);
    content->addWidget(group);
  }
  FinishLayout(content);
}

// An index out of range throws std::out_of_range; a negative one does too, as the cast makes it
// huge.
QRadioButton* TreatmentsDialog::Option(int frame, int value) const {
  return options_.at(static_cast<std::size_t>(frame)).at(static_cast<std::size_t>(value));
}

void TreatmentsDialog::Store() {
  for (std::size_t f = 0; f < kTreatmentFrames.size(); ++f) {
    SetItem(kTreatmentFrames[f].offset, options_[f][0]->isChecked() ? i16{0} : i16{1});
  }
}

}  // namespace kelvara::gui
