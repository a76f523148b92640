#pragma once
// The three bidding settings dialogs of the "ビット(&B)" menu: system, conventions and
// treatments of one side. Each edits the side's items of the stored bidding block it is
// given: OK writes the controls back into the block, Cancel leaves it untouched. Writing
// the settings file and giving the seats their new settings is the caller's job.

#include <QDialog>
#include <array>

#include "model/state.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace kelvara::gui {

/// Common frame of the three dialogs: caption per side, place, "OK" and "ｷｬﾝｾﾙ".
class BidSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  /// The side (0 N-S, 1 E-W) that the dialog edits.
  int Side() const { return side_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  BidSettingsDialog(BidSettingsBlock& block, int side, const char* captionNS, const char* captionEW,
                    QWidget* parent);
  /// Adds the OK and Cancel buttons below the given content and fixes the size.
  void FinishLayout(QLayout* content);
  /// Writes the controls into the block (OK).
  virtual void Store() = 0;

  i16 Item(int offset) const;
  void SetItem(int offset, i16 value);

 private:
  BidSettingsBlock& block_;
  int side_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

/// "N-S システム設定" / "E-W システム設定": JCBL Standard or Precision Club.
class SystemDialog : public BidSettingsDialog {
  Q_OBJECT
 public:
  SystemDialog(BidSettingsBlock& block, int side, QWidget* parent = nullptr);
  QRadioButton* OptionS() const { return optionS_; }
  QRadioButton* OptionP() const { return optionP_; }

 protected:
  void Store() override;

 private:
  QRadioButton* optionS_ = nullptr;
  QRadioButton* optionP_ = nullptr;
};

/// "N-S コンベンション設定" / "E-W コンベンション設定": one check box per convention.
/// Flannery 2D and Ogust are grayed while Weak 2 is not checked, and are then not stored.
class ConventionsDialog : public BidSettingsDialog {
  Q_OBJECT
 public:
  ConventionsDialog(BidSettingsBlock& block, int side, QWidget* parent = nullptr);
  /// The check box of convention i, in the order of the dialog (Weak 2 first, Maximal last).
  QCheckBox* Box(int i) const { return boxes_.at(static_cast<std::size_t>(i)); }
  QCheckBox* CheckWeak2() const;
  QCheckBox* CheckFlannery() const;
  QCheckBox* CheckOgust() const;

 protected:
  void Store() override;

 private:
  void Weak2Changed(bool checked);
  void ShowStored(QCheckBox* box, int offset);

  std::array<QCheckBox*, 13> boxes_{};
};

/// "N-S トリートメント設定" / "E-W トリートメント設定": the 1NT and 2NT opening ranges and
/// the range of the 1NT response to 1♣.
class TreatmentsDialog : public BidSettingsDialog {
  Q_OBJECT
 public:
  TreatmentsDialog(BidSettingsBlock& block, int side, QWidget* parent = nullptr);
  /// The option of frame 0..2 for item value 0 (the higher range) or 1 (the lower range).
  QRadioButton* Option(int frame, int value) const;

 protected:
  void Store() override;

 private:
  std::array<std::array<QRadioButton*, 2>, 3> options_{};
};

}  // namespace kelvara::gui
