#include "ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstring>
#include <vector>

#include "ui/controls/language.h"
#include "ui/controls/shell_open.h"
#include "ui/info_form.h"

// The help pages and their table of contents, compiled into the program (almanix_help.qrc,
// made from docs/help by the build).
static void InitHelpResources() {
    Q_INIT_RESOURCE(almanix_help);
}

namespace almanix {

namespace {

const QString ResourceRoot = QStringLiteral("qrc:/help/");
const QString WelcomeTopic = QStringLiteral("html/index.html");
constexpr char ChmMimeType[] = "application/vnd.ms-htmlhelp";
constexpr QSize InitialSize{840, 580};
constexpr int ContentsWidth = 280;
constexpr char HelpContextProperty[] = "almanixHelpContext";

// The folders of the translated pages under :/help, one a language (docs/help/<language>).
const char* const PageLanguages[] = {SimplifiedChineseLanguage, TraditionalChineseLanguage,
                                     HebrewLanguage};

// The folder of the interface language's pages ("he/"), or "" for English.
QString LanguageFolder() {
    const QString language = InterfaceLanguage();
    for (const char* folder : PageLanguages)
        if (language == QLatin1String(folder)) return language + QLatin1Char('/');
    return QString();
}

// The page of the help project at Url ("html/about.html"), without its anchor and the
// folder of its language.
QString TopicOf(const QUrl& Url) {
    QString path = Url.toString(QUrl::RemoveFragment);
    if (!path.startsWith(ResourceRoot)) return path;
    path = path.mid(ResourceRoot.size());
    for (const char* folder : PageLanguages)
        if (path.startsWith(QLatin1String(folder) + QLatin1Char('/')))
            return path.mid(static_cast<qsizetype>(std::strlen(folder)) + 1);
    return path;
}

// The resource path of a page of the help project ("html/about.html", "toc.hhc") in the
// interface's language: its translation when there is one, else the English page.
QString LocalizedPath(const QString& Topic) {
    const QString translated = QStringLiteral(":/help/") + LanguageFolder() + Topic;
    return QFileInfo::exists(translated) ? translated : QStringLiteral(":/help/") + Topic;
}

void EnsureResources() {
    static const bool initialised = (InitHelpResources(), true);
    (void)initialised;
}

// The attribute Name of one tag's attribute text (name="value" pairs, any case).
QString Attribute(const QString& Attributes, const QString& Name) {
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(QRegularExpression::escape(Name)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(Attributes);
    return match.hasMatch() ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText()
                            : QString();
}

}  // namespace

QString HelpTopic(int Context) {
    switch (Context) {
        case AboutHelpContext:
            return QStringLiteral("html/about.html");
        case LunarHelpContext:
            return QStringLiteral("html/moon_seasons.html");
        case CalendarHelpContext:
            return QStringLiteral("html/calendar_window.html");
        case SkyHelpContext:
            return QStringLiteral("html/sun_moon.html");
        case HuangliHelpContext:
            return QStringLiteral("html/huangli.html");
        default:
            return WelcomeTopic;
    }
}

QUrl HelpWindow::TopicUrl(const QString& Topic) {
    const QString page = Topic.section(QLatin1Char('#'), 0, 0);
    const QString folder = LanguageFolder();
    if (!folder.isEmpty() && QFileInfo::exists(QStringLiteral(":/help/") + folder + page))
        return QUrl(ResourceRoot + folder + Topic);
    return QUrl(ResourceRoot + Topic);
}

HelpWindow::HelpWindow(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    EnsureResources();
    resize(InitialSize);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    backAction_ = toolBar_->addAction(QString());
    backAction_->setObjectName(QStringLiteral("BackAction"));
    backAction_->setShortcut(QKeySequence::Back);
    backAction_->setEnabled(false);
    forwardAction_ = toolBar_->addAction(QString());
    forwardAction_->setObjectName(QStringLiteral("ForwardAction"));
    forwardAction_->setShortcut(QKeySequence::Forward);
    forwardAction_->setEnabled(false);
    homeAction_ = toolBar_->addAction(QString());
    homeAction_->setObjectName(QStringLiteral("HomeAction"));
    toolBar_->addSeparator();
    FindEdit = new QLineEdit(toolBar_);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setClearButtonEnabled(true);
    FindEdit->setMaximumWidth(220);
    toolBar_->addWidget(FindEdit);
    SearchAllAction = toolBar_->addAction(QString());
    SearchAllAction->setObjectName(QStringLiteral("SearchAllAction"));

    Splitter = new QSplitter(Qt::Horizontal, this);
    auto* splitter = Splitter;
    auto* side = new QSplitter(Qt::Vertical, splitter);
    contents_ = new QTreeWidget(side);
    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    SearchResults = new QListWidget(side);
    SearchResults->setObjectName(QStringLiteral("SearchResults"));
    SearchResults->hide();
    page_ = new QTextBrowser(splitter);
    page_->setObjectName(QStringLiteral("Page"));
    // Links go through LinkClicked: pages of the help stay here, the rest goes to the desktop.
    page_->setOpenLinks(false);
    page_->setSearchPaths({});
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ContentsWidth, InitialSize.width() - ContentsWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(splitter);

    connect(backAction_, &QAction::triggered, page_, &QTextBrowser::backward);
    connect(forwardAction_, &QAction::triggered, page_, &QTextBrowser::forward);
    connect(homeAction_, &QAction::triggered, this, [this] { ShowTopic(WelcomeTopic); });
    connect(page_, &QTextBrowser::backwardAvailable, backAction_, &QAction::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forwardAction_, &QAction::setEnabled);
    connect(page_, &QTextBrowser::anchorClicked, this, &HelpWindow::LinkClicked);
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::PageChanged);
    connect(contents_, &QTreeWidget::itemActivated, this, &HelpWindow::ContentsClicked);
    connect(contents_, &QTreeWidget::itemClicked, this, &HelpWindow::ContentsClicked);
    connect(FindEdit, &QLineEdit::returnPressed, this, [this] { FindOnPage(FindEdit->text()); });
    connect(SearchAllAction, &QAction::triggered, this,
            [this] { SearchAllPages(FindEdit->text()); });
    connect(SearchResults, &QListWidget::itemActivated, this, &HelpWindow::ResultChosen);
    connect(SearchResults, &QListWidget::itemClicked, this, &HelpWindow::ResultChosen);

    RetranslateUi();
    FillContents();
    FitContents();
    ShowTopic(WelcomeTopic);
}

void HelpWindow::RetranslateUi() {
    setWindowTitle(tr("Almanix Help"));
    backAction_->setText(tr("Back"));
    forwardAction_->setText(tr("Forward"));
    homeAction_->setText(tr("Contents"));
    FindEdit->setPlaceholderText(tr("Find (Ctrl+F)"));
    SearchAllAction->setText(tr("Search all pages"));
}

void HelpWindow::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    // The contents and the page shown in the new language, where it has them.
    const QString topic = CurrentTopic();
    contents_->clear();
    SearchResults->clear();
    SearchResults->hide();
    FillContents();
    FitContents();
    page_->setSource(TopicUrl(topic));
}

void HelpWindow::FitContents() {
    contents_->resizeColumnToContents(0);
    const int frame = 2 * contents_->frameWidth();
    const int scrollBar = contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int needed = static_cast<const QAbstractItemView*>(contents_)->sizeHintForColumn(0) +
                       frame + scrollBar + 4;
    const int contents = std::max(ContentsWidth, needed);
    Splitter->setSizes({contents, std::max(width() - contents, 200)});
}

bool HelpWindow::FindOnPage(const QString& Text, bool Backward) {
    if (Text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (page_->find(Text, flags)) return true;
    // From the other end of the page.
    QTextCursor cursor = page_->textCursor();
    cursor.movePosition(Backward ? QTextCursor::End : QTextCursor::Start);
    page_->setTextCursor(cursor);
    return page_->find(Text, flags);
}

QStringList HelpWindow::SearchAllPages(const QString& Text) {
    SearchResults->clear();
    QStringList topics;
    if (Text.trimmed().isEmpty()) {
        SearchResults->hide();
        return topics;
    }
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString topic = (*it)->data(0, Qt::UserRole).toString();
        if (topic.isEmpty() || topics.contains(topic)) continue;
        QFile file(LocalizedPath(topic));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text =
            QTextDocumentFragment::fromHtml(QString::fromUtf8(file.readAll())).toPlainText();
        if (!text.contains(Text, Qt::CaseInsensitive)) continue;
        topics << topic;
        auto* item = new QListWidgetItem((*it)->text(0), SearchResults);
        item->setData(Qt::UserRole, topic);
    }
    if (topics.isEmpty()) new QListWidgetItem(tr("No page holds \"%1\"").arg(Text), SearchResults);
    SearchResults->show();
    return topics;
}

void HelpWindow::ResultChosen(QListWidgetItem* Item) {
    const QString topic = Item ? Item->data(Qt::UserRole).toString() : QString();
    if (topic.isEmpty()) return;
    if (topic != CurrentTopic()) ShowTopic(topic);
    page_->moveCursor(QTextCursor::Start);
    FindOnPage(FindEdit->text());
}

void HelpWindow::OpenFresh(const QWidget* Near) {
    QScreen* screen = Near ? Near->screen() : nullptr;
    if (!screen) screen = this->screen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The frame once shown; before the first showing, that of a usual window manager.
        const QRect inner = geometry(), outer = frameGeometry();
        QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (frame.isNull() && !testAttribute(Qt::WA_WState_Created)) frame = QMargins(4, 30, 4, 4);
        resize(InitialSize.boundedTo(available.size().shrunkBy(frame)));
        QRect whole(QPoint(), size().grownBy(frame));
        whole.moveCenter(available.center());
        move(whole.topLeft());  // a window's position is that of its frame
        FitContents();
    }
    page_->clearHistory();
    backAction_->setEnabled(false);
    forwardAction_->setEnabled(false);
}

bool HelpWindow::event(QEvent* Event) {
    // Reached only when no field of the window took the key for itself: taken here, the key
    // comes as a key press instead of running another window's shortcut.
    if (Event->type() == QEvent::ShortcutOverride) {
        Event->accept();
        return true;
    }
    return QWidget::event(Event);
}

void HelpWindow::keyPressEvent(QKeyEvent* Event) {
    const QKeyCombination key = Event->keyCombination();
    const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const Qt::Key k = key.key();
    if ((k == Qt::Key_Escape && mods == Qt::NoModifier) ||
        (k == Qt::Key_W && mods == Qt::ControlModifier)) {
        close();
    } else if (k == Qt::Key_F && mods == Qt::ControlModifier) {
        FindEdit->setFocus(Qt::ShortcutFocusReason);
        FindEdit->selectAll();
    } else if (k == Qt::Key_F3 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        FindOnPage(FindEdit->text(), mods == Qt::ShiftModifier);
    } else if (k == Qt::Key_Left && mods == Qt::AltModifier) {
        page_->backward();
    } else if (k == Qt::Key_Right && mods == Qt::AltModifier) {
        page_->forward();
    } else {
        QWidget::keyPressEvent(Event);
    }
}

// The table of contents of the help project (toc.hhc, a sitemap): nested <UL> lists of
// <OBJECT type="text/sitemap"> entries with a "Name" and, for a page, a "Local" parameter.
void HelpWindow::FillContents() {
    QFile file(LocalizedPath(QStringLiteral("toc.hhc")));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString sitemap = QString::fromUtf8(file.readAll());

    static const QRegularExpression tag(QStringLiteral("<(/?)(ul|object|param)\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    std::vector<QTreeWidgetItem*> lastAtDepth;  // the newest item of each list level
    int depth = 0;
    bool inEntry = false;
    QString name, local;
    for (auto it = tag.globalMatch(sitemap); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString element = m.captured(2).toLower();
        if (element == QLatin1String("ul")) {
            depth += closing ? -1 : 1;
            if (depth < 0) depth = 0;
            lastAtDepth.resize(static_cast<std::size_t>(depth));
        } else if (element == QLatin1String("object")) {
            if (!closing) {
                inEntry = Attribute(m.captured(3), QStringLiteral("type")) ==
                          QLatin1String("text/sitemap");
                name.clear();
                local.clear();
            } else if (inEntry && depth > 0 && !name.isEmpty()) {
                inEntry = false;
                QTreeWidgetItem* parent = depth > 1 ? lastAtDepth[depth - 2] : nullptr;
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
                item->setText(0, name);
                item->setData(0, Qt::UserRole, local);
                lastAtDepth[depth - 1] = item;
            }
        } else if (inEntry) {  // <param name="..." value="...">
            const QString param = Attribute(m.captured(3), QStringLiteral("name"));
            const QString value = Attribute(m.captured(3), QStringLiteral("value"));
            if (param.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) name = value;
            if (param.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0) local = value;
        }
    }
    contents_->expandAll();
}

void HelpWindow::ShowTopic(const QString& Topic) {
    const QUrl url = TopicUrl(Topic);
    if (url.toString(QUrl::RemoveFragment) != page_->source().toString(QUrl::RemoveFragment))
        page_->setSource(url);
    // A section: scrolled to once the page is laid out (a fresh page would land at its top).
    if (url.hasFragment()) {
        page_->document()->adjustSize();
        page_->scrollToAnchor(url.fragment());
    }
}

QString HelpWindow::CurrentTopic() const {
    return TopicOf(page_->source());
}

void HelpWindow::LinkClicked(const QUrl& Link) {
    const QUrl target = page_->source().resolved(Link);
    if (target.scheme() == QLatin1String("qrc"))
        ShowTopic(TopicOf(target) +
                  (target.hasFragment() ? QLatin1Char('#') + target.fragment() : QString()));
    else
        ShellOpen(target);
}

void HelpWindow::ContentsClicked(QTreeWidgetItem* Item) {
    const QString local = Item ? Item->data(0, Qt::UserRole).toString() : QString();
    if (!local.isEmpty() && local != CurrentTopic()) ShowTopic(local);
}

// Keeps the contents' selection on the page shown, however it was reached.
void HelpWindow::PageChanged(const QUrl& Source) {
    const QString topic = TopicOf(Source);
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == topic) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
    contents_->clearSelection();
}

HelpWindow* ShowHelp(QWidget* Parent, int Context) {
    // The desktop's CHM viewer, when it is the choice, for the contents and every window's
    // page alike (it cannot be asked for a page; its own contents lead there); the About box's
    // page stays in the program's window. One viewer: while the one started runs, F1 starts
    // no other.
    // A translated interface with translated pages has them in the program's window only.
    const QString folder = LanguageFolder();
    if (Context != AboutHelpContext &&
        (folder.isEmpty() || !QFileInfo::exists(QStringLiteral(":/help/") + folder))) {
        const QString chm = HelpFilePath();
        if (QFileInfo::exists(chm)) {
            const std::optional<QString> viewer =
                DefaultApplication(QString::fromLatin1(ChmMimeType));
            if (viewer && !viewer->isEmpty()) {
                static std::optional<ShellProcess> started;
                if (!started || !started->IsRunning())
                    started = ShellOpenWith(*viewer, QUrl::fromLocalFile(chm));
                return nullptr;
            }
        }
    }

    // One help window for the program. It belongs to the window asking for it, so that a
    // modal box (the About box) does not block it; moving it to another owner hides it.
    static QPointer<HelpWindow> window;
    QWidget* owner = Parent ? Parent->window() : nullptr;
    if (!window)
        window = new HelpWindow(owner);
    else if (window->parentWidget() != owner)
        window->setParent(owner, Qt::Window);
    const bool fresh = !window->isVisible();
    window->ShowTopic(HelpTopic(Context));
    if (fresh) window->OpenFresh(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void SetHelpContext(QWidget* Window, int Context) {
    Window->setProperty(HelpContextProperty, Context);
}

int HelpContextOf(const QWidget* Window) {
    const QVariant context = Window ? Window->window()->property(HelpContextProperty) : QVariant();
    return context.isValid() ? context.toInt() : ContentsHelpContext;
}

void InstallContextHelp(QWidget* Window, int Context) {
    SetHelpContext(Window, Context);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), Window);
    QObject::connect(key, &QShortcut::activated, Window,
                     [Window, Context] { ShowHelp(Window, Context); });
}

}  // namespace almanix
