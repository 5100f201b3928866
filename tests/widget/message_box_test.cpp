// SPDX-License-Identifier: MIT
// The program's boxes: how they look, are read, are answered, and what goes on behind them.
#include "widget_support.h"

using namespace widget_support;

class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { configureApplication(); }

    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void boxesKeepTheCurveGrowing()
    {
        CurveState state;
        auto window = makeWindow(state);
        pressOk(*window, QStringLiteral("1"), QStringLiteral("1"));
        QTRY_VERIFY(state.currentAngle >= 1.0);
        Controls(*window).dField->setText(QStringLiteral("x"));
        double whenOpened = 0;
        double whenClosed = 0;
        BoxCloser closer(
            [&](MessageBox *) {
                whenOpened = state.currentAngle;
                QTest::qWait(200);
                whenClosed = state.currentAngle;
            },
            Qt::Key_Return);
        QTest::mouseClick(Controls(*window).okButton, Qt::LeftButton);
        QVERIFY(closer.hasSeenBox());
        QVERIFY2(whenClosed > whenOpened, "no tick behind the box");
        QCOMPARE(state.angleLimit, 360.0); // the rejected OK stopped nothing
        state.angleLimit = 0;
    }

    void quitConfirmation_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("EnterIsYes") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("EscapeIsNo") << int(Qt::Key_Escape) << 0 << false;
        // The access letters, with Alt and without.
        QTest::newRow("AltY") << int(Qt::Key_Y) << int(Qt::AltModifier) << true;
        QTest::newRow("AltN") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
        QTest::newRow("Y") << int(Qt::Key_Y) << 0 << true;
        QTest::newRow("N") << int(Qt::Key_N) << 0 << false;
    }

    void quitConfirmation()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        CurveState state;
        auto window = makeWindow(state);
        BoxSeen seen;
        BoxCloser closer([&](MessageBox *box) { seen = describeBox(box); }, key,
            Qt::KeyboardModifiers(modifiers));
        QTest::mouseClick(Controls(*window).quitButton, Qt::LeftButton);
        QTRY_VERIFY(closer.hasSeenBox());
        QCOMPARE(seen.title, QStringLiteral("Confirm"));
        QCOMPARE(seen.text, QStringLiteral("Opravdu chcete skončit?"));
        QCOMPARE(seen.icon, MessageBox::Icon::Question);
        QCOMPARE(seen.buttons, (QStringList { QStringLiteral("&Yes"), QStringLiteral("&No") }));
        QCOMPARE(seen.focused, QStringLiteral("&Yes"));
        QCOMPARE(seen.defaultButton, QStringLiteral("&Yes"));
        QTRY_COMPARE(window->isVisible(), !closes);
    }

    // The repeats of a key held since before a box opened (Enter held on
    // Konec) neither press its button nor close it; a fresh press does.
    void heldKeyDoesNotAnswer()
    {
        CurveState state;
        auto window = makeWindow(state);
        bool stayedOpen = false;
        BoxCloser closer(
            [&](MessageBox *box) {
                // As the window system delivers them, to the box's window.
                for (int repeat = 0; repeat < 5; ++repeat)
                    for (const QEvent::Type type : { QEvent::KeyRelease, QEvent::KeyPress }) {
                        QKeyEvent key(
                            type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                        QCoreApplication::sendEvent(box->windowHandle(), &key);
                    }
                QCoreApplication::processEvents();
                stayedOpen = box->isVisible();
            },
            Qt::Key_Escape);
        QTest::mouseClick(Controls(*window).quitButton, Qt::LeftButton);
        QTRY_VERIFY(closer.hasSeenBox());
        QTRY_VERIFY(QApplication::topLevelWidgets().size() == 1);
        QVERIFY2(stayedOpen, "the repeats of a held key closed the box");
        QVERIFY2(window->isVisible(), "the repeats of a held key answered Yes");
    }

    // The title bar that a box draws where the toolkit would draw one
    // (Wayland): the whole title, however narrow the box's content, and a
    // close box alone, which asks to close.
    void ownTitleBarShowsTheWholeTitleAndCloseAlone()
    {
        QWidget box;
        auto *column = new QVBoxLayout(&box);
        column->setSizeConstraint(QLayout::SetFixedSize);
        const QString title = QStringLiteral("Potvrzení ukončení programu");
        auto *bar = new BoxTitleBar(title, &box);
        column->addWidget(bar);
        column->addWidget(new QLabel(QStringLiteral("?"), &box));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect titleRect = bar->titleRect();
        QFont bold = bar->font();
        bold.setBold(true);
        QVERIFY2(
            titleRect.width() >= QFontMetrics(bold).horizontalAdvance(title), "the title is cut");
        QVERIFY2(!titleRect.intersects(bar->closeButton()->geometry()),
            "the close box covers the title");
        QVERIFY(bar->rect().contains(bar->closeButton()->geometry()));
        const QList<QAbstractButton *> buttons = bar->findChildren<QAbstractButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first(), bar->closeButton());
        QCOMPARE(bar->closeButton()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!bar->closeButton()->accessibleName().isEmpty());
        int closes = 0;
        connect(bar, &BoxTitleBar::closeClicked, this, [&closes] { ++closes; });
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        QCOMPARE(closes, 1);
    }

    void accessLetterPressesVisibly_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("LetterAlone") << 0;
    }

    void accessLetterPressesVisibly()
    {
        // Like a click, the letter shows the button pressed before the box goes.
        QFETCH(int, modifiers);
        CurveState state;
        auto window = makeWindow(state);
        bool wasDrawnPressed = false;
        BoxCloser closer(
            [&](MessageBox *box) {
                QPushButton *yes = box->buttons().first();
                const QImage before = yes->grab().toImage();
                QTest::keyClick(box, Qt::Key_Y, Qt::KeyboardModifiers(modifiers));
                wasDrawnPressed = box->isVisible() && yes->grab().toImage() != before;
            },
            Qt::Key_Y, Qt::KeyboardModifiers(modifiers));
        QTest::mouseClick(Controls(*window).quitButton, Qt::LeftButton);
        QTRY_VERIFY(closer.hasSeenBox());
        QVERIFY(wasDrawnPressed);
        QTRY_VERIFY(!window->isVisible());
    }

    // A box stands centred on its owner's screen, wherever that screen
    // lies on the desktop (here the second one, right of the first and
    // lower), as without a window manager: nobody else places it.
    void boxCentredOnTheOwnersScreen()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("needs a second screen (message_box_test_two_screens)");
        CurveState state;
        auto window = makeWindow(state);
        const QRect second = screens[1]->geometry();
        window->move(second.topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window->screen(), screens[1]);
        QRect placed;
        BoxCloser closer([&](MessageBox *box) { placed = box->frameGeometry(); }, Qt::Key_Escape);
        ConfirmQuit(window.get());
        QVERIFY(closer.hasSeenBox());
        const QPoint offCentre = placed.center() - second.center();
        const QString where = QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y());
        QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(where + " off the centre"));
    }

    void plainMessageWrapsOnlyBeyondHalfTheScreen_data()
    {
        // The text's width as a share of the screen's, reached word by word.
        QTest::addColumn<double>("share");
        QTest::newRow("AFifth") << 0.2;
        QTest::newRow("BetweenAThirdAndAHalf") << 0.42;
        QTest::newRow("NineTenths") << 0.9;
    }

    void plainMessageWrapsOnlyBeyondHalfTheScreen()
    {
        QFETCH(double, share);
        CurveState state;
        auto window = makeWindow(state);
        const QRect screen = window->screen()->geometry();
        const QFontMetrics metrics(QApplication::font());
        const QStringList words
            = QStringLiteral("musí být celé číslo. Stiskněte tlačítko Nové zadání.").split(' ');
        QString text = QStringLiteral("d");
        for (qsizetype i = 0; metrics.horizontalAdvance(text) < share * screen.width(); ++i)
            text += QLatin1Char(' ') + words[i % words.size()];
        const bool wide = metrics.horizontalAdvance(text) > screen.width() / 2;
        QCOMPARE(wide, share > 0.5); // a word is far narrower than the gaps between the rows
        QRect placed;
        bool wrapped = !wide;
        QWidget *owner = nullptr;
        BoxCloser closer(
            [&](MessageBox *box) {
                placed = box->frameGeometry();
                wrapped = box->isWrapped();
                owner = box->parentWidget();
            },
            Qt::Key_Return);
        ShowPlainMessage(window.get(), text);
        QVERIFY(closer.hasSeenBox());
        QCOMPARE(wrapped, wide);
        QVERIFY(placed.width() <= screen.width() / 2 + 100);
        // A dialog of the main window, centred on the screen; offscreen, the
        // frame's few pixels are known only once the box is shown.
        QCOMPARE(owner, window.get());
        const QPoint offCentre = placed.center() - screen.center();
        QVERIFY2(offCentre.manhattanLength() <= 4,
            qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void retiredBoxGoesOnItsNextFrame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("counted");
        QTest::newRow("Click") << "click"
                               << "Yes";
        QTest::newRow("Escape") << "escape"
                                << "No";
        QTest::newRow("CloseBox") << "close box"
                                  << "No";
    }

    void retiredBoxGoesOnItsNextFrame()
    {
        // Where windows are retired (Wayland), a box that is answered hides
        // on its next frame, long before the fallback, keeps its native
        // window, and ignores what comes in between: here a click on the
        // other button, Enter, Esc and a second end, sent before the loop
        // runs again.
        QFETCH(QString, how);
        QFETCH(QString, counted);
        MessageBox box(nullptr, QStringLiteral("Confirm"), MessageBox::Icon::Question,
            QStringLiteral("Opravdu chcete skončit?"));
        QPushButton *yes = box.addButton(QStringLiteral("Yes"));
        QPushButton *no = box.addButton(QStringLiteral("No"));
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.retirement().setActive(true);
        QList<int> finished;
        connect(&box, &QDialog::finished, this, [&](int result) { finished << result; });
        QElapsedTimer sinceAnswer;
        bool wasAwaitingFrame = false;
        bool isCloseRefused = true;
        UnansweredBoxWatch watch;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            if (!box.windowHandle() || !box.windowHandle()->isExposed())
                return;
            answer.stop();
            sinceAnswer.start();
            if (how == QLatin1String("click")) {
                QTest::mouseClick(yes, Qt::LeftButton);
            } else if (how == QLatin1String("escape")) {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else {
                QCloseEvent request;
                QCoreApplication::sendEvent(box.windowHandle(), &request);
                isCloseRefused = !request.isAccepted();
            }
            wasAwaitingFrame = box.retirement().isAwaitingFrame();
            QTest::mouseClick(how == QLatin1String("click") ? no : yes, Qt::LeftButton);
            QTest::keyClick(&box, Qt::Key_Return);
            QTest::keyClick(&box, Qt::Key_Escape);
            box.done(counted == QLatin1String("Yes") ? QDialog::Rejected : QDialog::Accepted);
        });
        answer.start();
        QPushButton *pressed = box.run();
        const qint64 took = sinceAnswer.elapsed();
        QVERIFY2(wasAwaitingFrame, "the box did not wait for a frame");
        QVERIFY2(isCloseRefused, "the close was let through, which destroys the native window");
        QVERIFY2(took < WindowRetirement::DefaultFallbackMilliseconds / 4,
            qPrintable(QStringLiteral("the box went %1 ms after its answer").arg(took)));
        QVERIFY(pressed);
        QCOMPARE(pressed->text(), counted);
        QCOMPARE(finished, QList<int> { counted == QLatin1String("Yes") ? 1 : 0 });
        QVERIFY(!box.isVisible());
        QCOMPARE(box.retirement().state(), WindowRetirement::State::Released);
        QVERIFY2(box.windowHandle() && box.windowHandle()->handle(), "the native window is gone");
    }

    void retiredBoxesAreKeptUntilTheNextOne()
    {
        // A retired box keeps its native window while its last paint may
        // still be handled; it goes when the next one is retired.
        QPointer<QObject> first = new QObject;
        QPointer<QObject> second = new QObject;
        KeepUntilNextRetired(first);
        QVERIFY(first);
        KeepUntilNextRetired(second);
        QVERIFY2(!first, "the box kept before was not deleted");
        QVERIFY(second);
        KeepUntilNextRetired(new QObject);
        QVERIFY(!second);
    }

    void boxesAsDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("Question") << 0 << "Confirm"
                                  << "Opravdu chcete skončit?"
                                  << int(QStyle::SP_MessageBoxQuestion);
        QTest::newRow("Plain") << 1 << "Rozvinka"
                               << "d musí být celé číslo." << -1;
        QTest::newRow("Error") << 2 << "Rozvinka"
                               << "Division by zero." << int(QStyle::SP_MessageBoxCritical);
        QTest::newRow("ApplicationError")
            << 3 << "Application Error"
            << "Not enough timers available" << int(QStyle::SP_MessageBoxCritical);
    }

    void boxesAsDrawn()
    {
        // Each box's icon as the style draws it, grown with the window font;
        // a box without one leaves no empty column; every box is of fixed
        // size and is read by assistive technology as an alert: its title as
        // the name, its text once, as the one static text in it (a screen
        // reader speaks both an alert's texts and its description).
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, icon);
        CurveState state;
        auto window = makeWindow(state);
        QImage drawnIcon;
        QImage questionIcon, errorIcon;
        int extent = 0;
        int leftOfText = 0, rightOfText = 0;
        int iconToText = -1, leftOfButtons = 0, rightOfButtons = 0;
        QSize size, resized, leastSize, mostSize;
        int role = 0;
        QString name, description;
        QStringList staticTexts;
        BoxCloser closer(
            [&](MessageBox *box) {
                if (auto *picture = box->findChild<QLabel *>(QStringLiteral("icon"))) {
                    drawnIcon = picture->pixmap().toImage();
                    extent = drawnIcon.width();
                    // The style's own pixmap, scaled to the size drawn.
                    const auto styleIcon = [&](QStyle::StandardPixmap which) {
                        return box->style()
                            ->standardIcon(which)
                            .pixmap(extent, extent)
                            .toImage()
                            .scaled(extent, extent, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                    };
                    questionIcon = styleIcon(QStyle::SP_MessageBoxQuestion);
                    errorIcon = styleIcon(QStyle::SP_MessageBoxCritical);
                }
                const QRect textRect = box->findChild<QLabel *>(QStringLiteral("text"))->geometry();
                if (auto *picture = box->findChild<QLabel *>(QStringLiteral("icon")))
                    iconToText = textRect.left() - picture->geometry().right() - 1;
                QRect buttons;
                for (QPushButton *button : box->buttons())
                    buttons = buttons.united(button->geometry());
                leftOfButtons = buttons.left();
                rightOfButtons = box->width() - 1 - buttons.right();
                leftOfText = textRect.left();
                rightOfText = box->width() - 1 - textRect.right();
                size = box->size();
                box->resize(size + QSize(50, 50));
                resized = box->size();
                leastSize = box->windowHandle()->minimumSize();
                mostSize = box->windowHandle()->maximumSize();
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
                role = accessible->role();
                name = accessible->text(QAccessible::Name);
                description = accessible->text(QAccessible::Description);
                for (int index = 0; index < accessible->childCount(); ++index) {
                    QAccessibleInterface *child = accessible->child(index);
                    if (child && child->role() == QAccessible::StaticText)
                        staticTexts << child->text(QAccessible::Name);
                }
            },
            Qt::Key_Escape);
        switch (kind) {
        case 0:
            ConfirmQuit(window.get());
            break;
        case 1:
            ShowPlainMessage(window.get(), text);
            break;
        case 2:
            ShowErrorBox(window.get(), text);
            break;
        default:
            ShowApplicationError(text);
        }
        QVERIFY(closer.hasSeenBox());
        // The buttons centred under the whole box, icon column included.
        const QString buttonGaps = QStringLiteral("buttons %1 left, %2 right");
        QVERIFY2(qAbs(leftOfButtons - rightOfButtons) <= 1,
            qPrintable(buttonGaps.arg(leftOfButtons).arg(rightOfButtons)));
        if (icon < 0) {
            QVERIFY(drawnIcon.isNull());
            QVERIFY2(qAbs(leftOfText - rightOfText) <= 1,
                qPrintable(QStringLiteral("%1 left, %2 right").arg(leftOfText).arg(rightOfText)));
        } else {
            QCOMPARE(drawnIcon, icon == QStyle::SP_MessageBoxQuestion ? questionIcon : errorIcon);
            QVERIFY(questionIcon != errorIcon);
            // Twice the style's layout spacing of 6 px between icon and text.
            QCOMPARE(iconToText, 12);
            // 32 px for the 11 px window font of the design.
            QCOMPARE(extent, qRound(32.0 * QApplication::font().pixelSize() / 11));
        }
        QCOMPARE(resized, size);
        QCOMPARE(leastSize, size);
        QCOMPARE(mostSize, size);
        QCOMPARE(role, int(QAccessible::AlertMessage));
        QCOMPARE(name, title);
        QCOMPARE(description, QString());
        QCOMPARE(staticTexts, QStringList { text });
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
