/*
 * Shows the HTML help document from the program's resources in one shared window and keeps a tree
 * of its headings in step with the page. OpenHelp creates or reuses the viewer held by Viewer,
 * ties it to the asking window and hands the topic to ShowTopic, which turns it into an address
 * for ShowUrl. When the browser's address changes, through the tree, a link or the history
 * buttons, its sourceChanged signal leads to SelectContentsItem, which moves the tree's selection.
 * The tree is read from the loaded document, so loading has to come before BuildContents.
 */
#include "options/help_viewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app_info.h"

namespace kelvara::gui {
namespace {

// The one help viewer of the program; it deletes itself when closed.
QPointer<HelpViewer>& Viewer() {
  // The pointer also turns null when Qt destroys the viewer along with its parent window, so no
  // stale address is left behind.
  static QPointer<HelpViewer> viewer;
  return viewer;
}

constexpr int kAnchorRole = Qt::UserRole;
constexpr QSize kViewerSize{860, 640};

// The first anchor name in a block of the document (the <a name=...> of a heading).
QString FirstAnchorOf(const QTextBlock& block) {
  // Anchor names belong to the character format of a fragment, not to the block, so the fragments
  // are searched in order; without an anchor the result is an empty string.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QStringList names = it.fragment().charFormat().anchorNames();
    if (!names.isEmpty()) return names.first();
  }
  return {};
}

}  // namespace

QUrl HelpFileUrl() {
  return QUrl(QStringLiteral("qrc:/help/") + QString::fromLatin1(kHelpFileName));
}

QUrl HelpTopicUrl(HelpTopic topic) {
  QUrl url = HelpFileUrl();
  if (topic == HelpTopic::HandEditor) url.setFragment(QStringLiteral("hand-editor"));
  return url;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(kCaption) + QString::fromUtf8(" ヘルプ"));

  home_ = new QPushButton(QString::fromUtf8("目次(&C)"), this);
  home_->setObjectName(QStringLiteral("HelpHome"));
  back_ = new QPushButton(QString::fromUtf8("< 戻る(&B)"), this);
  back_->setObjectName(QStringLiteral("HelpBack"));
  // The history starts empty; backwardAvailable enables the button once there is a page to return
  // to.
  back_->setEnabled(false);
  forward_ = new QPushButton(QString::fromUtf8("進む(&F) >"), this);
  forward_->setObjectName(QStringLiteral("HelpForward"));
  forward_->setEnabled(false);
  for (QPushButton* button : {home_, back_, forward_}) button->setAutoDefault(false);

  contents_ = new QTreeWidget(this);
  contents_->setObjectName(QStringLiteral("HelpContents"));
  contents_->setHeaderHidden(true);
  contents_->setColumnCount(1);
  contents_->header()->setStretchLastSection(true);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // The type is stated because the file's name ends in .hlp, which does not tell that it holds
  // HTML.
  browser_->setSource(HelpFileUrl(), QTextDocument::HtmlResource);
  BuildContents();

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({250, kViewerSize.width() - 250});

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(home_);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(buttons);
  outer->addWidget(splitter, 1);
  resize(kViewerSize);

  connect(home_, &QPushButton::clicked, this, [this] { ShowTopic(HelpTopic::Contents); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::SelectContentsItem);
  const auto showItem = [this](QTreeWidgetItem* item) {
    QUrl url = HelpFileUrl();
    url.setFragment(item->data(0, kAnchorRole).toString());
    ShowUrl(url);
  };
  // Activation covers the keyboard and itemClicked the single click. Where one click raises both
  // signals, the second call finds the address already shown and merely scrolls.
  // SelectContentsItem sets the current item, which raises neither signal, so the two directions
  // do not chase each other.
  connect(contents_, &QTreeWidget::itemActivated, this, showItem);
  connect(contents_, &QTreeWidget::itemClicked, this, showItem);
  // The first page was loaded before sourceChanged was connected, so its item is selected by hand.
  SelectContentsItem(browser_->source());
}

void HelpViewer::BuildContents() {
  // The title (h1) and the chapters (h2) at the top of the tree, the sections (h3) under
  // their chapter; a heading without an anchor has no place in the tree.
  QTreeWidgetItem* chapter = nullptr;
  const QTextDocument* document = browser_->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 1 || level > 3) continue;
    const QString anchor = FirstAnchorOf(block);
    if (anchor.isEmpty()) continue;
    QTreeWidgetItem* item = nullptr;
    // Heading levels 1, 2, 3, 3, 2 give three top items, the second with two children. A section
    // that comes before any chapter goes to the top and serves as the chapter for those after it.
    if (level < 3 || chapter == nullptr) {
      item = new QTreeWidgetItem(contents_);
      chapter = item;
    } else {
      item = new QTreeWidgetItem(chapter);
    }
    item->setText(0, block.text().trimmed());
    item->setData(0, kAnchorRole, anchor);
  }
}

void HelpViewer::ShowTopic(HelpTopic topic) {
  ShowUrl(HelpTopicUrl(topic));
}

void HelpViewer::ShowUrl(const QUrl& url) {
  // The comparison includes the fragment: going from the contents page to "hand-editor" in the
  // same file is a new address, enters the history and raises sourceChanged.
  if (browser_->source() != url) {
    browser_->setSource(url, QTextDocument::HtmlResource);
    return;
  }
  // The page shown already: go back to its place without a new step in the history.
  if (url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
  } else {
    browser_->verticalScrollBar()->setValue(0);
    browser_->horizontalScrollBar()->setValue(0);
  }
}

void HelpViewer::SelectContentsItem(const QUrl& url) {
  // The top of the file is the contents page, the first item of the tree.
  if (!url.hasFragment() && contents_->topLevelItemCount() > 0) {
    contents_->setCurrentItem(contents_->topLevelItem(0));
    contents_->scrollToItem(contents_->topLevelItem(0));
    return;
  }
  const QString anchor = url.fragment();
  // The iterator visits children too, and the first match wins. An anchor that has no item leaves
  // the selection where it was.
  for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
    if ((*it)->data(0, kAnchorRole).toString() != anchor) continue;
    contents_->setCurrentItem(*it);
    contents_->scrollToItem(*it);
    return;
  }
}

HelpViewer* OpenHelpViewer() {
  return Viewer().data();
}

void OpenHelp(QWidget* parent, HelpTopic topic) {
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  QPointer<HelpViewer>& viewer = Viewer();
  HelpViewer* shown = viewer.data();
  if (shown == nullptr) {
    shown = new HelpViewer(owner);
    viewer = shown;
    if (owner != nullptr) shown->move(owner->frameGeometry().topLeft() + QPoint(40, 40));
  } else if (shown->parentWidget() != owner) {
    // A modal window blocks every window but its own: the viewer moves to the window that
    // asks for it, keeping its place on the screen.
    const QPoint place = shown->pos();
    // Without the Qt::Window flag the viewer would become a child drawn inside its owner. Changing
    // the parent also hides it, which the show() below undoes.
    shown->setParent(owner, Qt::Window);
    shown->move(place);
  }
  shown->ShowTopic(topic);
  shown->show();
  shown->raise();
  shown->activateWindow();
}

void CloseHelp() {
  QPointer<HelpViewer>& viewer = Viewer();
  // Deletes at once instead of waiting for the event loop, so this must not be called from a
  // handler running inside the viewer; with no viewer open, deleting null does nothing.
  delete viewer.data();
  viewer = nullptr;
}

}  // namespace kelvara::gui
