#include "options/environment_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog_parts.h"

namespace kelvara::gui {
namespace {

// The dialog opens at the table window's left + 2340 and top + 1965 twips.
constexpr int kDialogLeftTwips = 2340;
constexpr int kDialogTopTwips = 1965;

// One frame of the dialog: its option and the two buttons, the left one for the value 0 and
// the right one for the value 1.
struct EnvironmentFrame {
  i16 Settings::*option;
  const char* frameName;
  const char* caption;
  std::array<const char*, 2> buttonNames;
  std::array<const char*, 2> buttonCaptions;
};

// Top to bottom: North declarer, the computer's play, saving at the end of the match.
const std::array<EnvironmentFrame, 3> kFrames{{
    {&Settings::KeepNorthUp,
     "FrameDecN",
     "Northディクレアラー時",
     {"DecNDOption", "DecNUOption"},
     {"上下反転させ、Northを下にする。", "上下反転せず、Northを上のまま。"}},
    {&Settings::ConfirmEachTrick,
     "FrameCom",
     "コンピュータプレイ",
     {"ComAutoOption", "ComManOption"},
     {"確認せず自動実行する。", "1トリック毎確認する。"}},
    {&Settings::AskBeforeLog,
     "FrameSave",
     "16ボード終了時の保存",
     {"AutoSaveOption", "ManSaveOption"},
     {"自動的に保存する。", "問い合わせをおこなう。"}},
}};

}  // namespace

EnvironmentDialog::EnvironmentDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("EnvForm1"));
  setWindowTitle(QString::fromUtf8("環境の設定"));
  setModal(true);
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                 ~Qt::WindowMinMaxButtonsHint);

  auto* content = new QVBoxLayout;
  for (std::size_t f = 0; f < kFrames.size(); ++f) {
    const EnvironmentFrame& frame = kFrames[f];
    auto* box = new QGroupBox(QString::fromUtf8(frame.caption), this);
    box->setObjectName(QString::fromLatin1(frame.frameName));
    auto* group = new QButtonGroup(box);
    auto* row = new QHBoxLayout(box);
    for (std::size_t v = 0; v < 2; ++v) {
      auto* option = new QRadioButton(QString::fromUtf8(frame.buttonCaptions[v]), box);
      option->setObjectName(QString::fromLatin1(frame.buttonNames[v]));
      group->addButton(option);
      row->addWidget(option);
      options_[f][v] = option;
    }
    row->addStretch();
    // The button of the stored value: 0 the left one, anything else the right one.
    options_[f][settings_.*frame.option != 0 ? 1 : 0]->setChecked(true);
    content->addWidget(box);
  }

  // The right-hand buttons of the three frames in one column.
  int leftWidth = 0;
  for (const auto& frame : options_) leftWidth = std::max(leftWidth, frame[0]->sizeHint().width());
  for (const auto& frame : options_) frame[0]->setMinimumWidth(leftWidth);

  const OkCancelButtons buttons = FinishOkCancelDialog(this, content, [this] { Store(); });
  ok_ = buttons.ok;
  cancel_ = buttons.cancel;
  PlaceOnTable(this, parent, kDialogLeftTwips, kDialogTopTwips);
}

QRadioButton* EnvironmentDialog::Option(int frame, int value) const {
  return options_.at(static_cast<std::size_t>(frame)).at(static_cast<std::size_t>(value));
}

void EnvironmentDialog::Store() {
  for (std::size_t f = 0; f < kFrames.size(); ++f) {
    settings_.*kFrames[f].option = options_[f][1]->isChecked() ? i16{1} : i16{0};
  }
}

}  // namespace kelvara::gui
