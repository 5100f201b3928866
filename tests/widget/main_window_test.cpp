// SPDX-License-Identifier: MIT
// The main window: its layout, texts, colours, keys, commands and picture.
#include "widget_support.h"

using namespace widget_support;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so a wrong font or
    // application set-up is reported here and not as dozens of layout failures.
    void initTestCase()
    {
        configureApplication();
        // The expected size follows the screen's dpi, because the program is also run with
        // QT_FONT_DPI set: 11 px at 96 dpi, 14 px at 120.
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Rozvinka"));
        // Boxes and fields start out in the window font of the design, given to
        // Qt as the one face that Qt itself would choose from the design's list.
        const QFont font = QApplication::font();
        QCOMPARE(font.pixelSize(), DesignScale(dpi)(11));
        QCOMPARE(font.families().size(), 1);
        QFont listed = font;
        listed.setFamilies(DesignFaces());
        // QFontInfo tells the face really used, not the one asked for. Both requests are resolved
        // on the machine at hand, so the check holds whichever of the design's faces is installed.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(listed).family());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize> { QSize(32, 32) });
    }

    // Runs after every test and every data row. The windows are local to the tests and gone by
    // now. What may remain is a box or menu whose deletion waits for the event loop, which
    // QTRY_VERIFY keeps running, so that no row starts with a leftover of the one before.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        // Position in the window's client area; sizes of the fixed-size controls.
        QTest::newRow("parameterGroup") << "parameterGroup" << QRect(16, 160, 385, 185);
        // Children of the group are written as the group's corner plus their place in it: 16 + 88
        // = 104 and 160 + 96 = 256 in the client area.
        QTest::newRow("dField") << "dField" << QRect(16 + 88, 160 + 96, 49, 28);
        QTest::newRow("rField") << "rField" << QRect(16 + 152, 160 + 96, 49, 28);
        QTest::newRow("newInputButton") << "newInputButton" << QRect(16 + 8, 160 + 144, 129, 25);
        QTest::newRow("okButton") << "okButton" << QRect(16 + 280, 160 + 144, 75, 25);
        QTest::newRow("quitButton") << "quitButton" << QRect(304, 368, 97, 33);
        QTest::newRow("imageArea") << "imageArea" << QRect(416, 40, 561, 577);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        CurveState state;
        auto window = makeWindow(state);
        // Widgets are looked up by object name, so renaming one in the window breaks these rows
        // although the layout is unchanged.
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        // The position is taken in the window, not from the widget's own geometry, which Qt counts
        // from the parent.
        QCOMPARE(QRect(clientPosition(*window, widget), widget->size()), expected);
    }

    // The texts are compared character by character, with their blanks and punctuation, the
    // trailing blank of "d : r = " included.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("headingLabel")
            << "headingLabel" << QPoint(8, 17)
            << "Rovnice popisující odvalování po kružnici je dána vztahy" << 13;
        QTest::newRow("xEquationLabel")
            << "xEquationLabel" << QPoint(24, 48) << "x = (r+d)*cos(t) +r*fi*sin(t)," << 19;
        QTest::newRow("yEquationLabel")
            << "yEquationLabel" << QPoint(24, 80) << "y = (r+d)*sin(t) - r*fi*cos(t)," << 19;
        QTest::newRow("meaningLabel")
            << "meaningLabel" << QPoint(12, 120)
            << "kde r je poloměr stojící kružnice, d je vzdálenost tvořícího bodu od kružnice.."
            << 11;
        QTest::newRow("signLabel") << "signLabel" << QPoint(24, 192)
                                   << "Zadejte d/r: d >0  - zkrácená, d < 0 - prodloužená" << 16;
        QTest::newRow("plainCaseLabel")
            << "plainCaseLabel" << QPoint(24, 216) << "d = 0 prostá rozvinka." << 16;
        QTest::newRow("ratioLabel") << "ratioLabel" << QPoint(24, 256) << "d : r = " << 23;
        QTest::newRow("colonLabel") << "colonLabel" << QPoint(160, 256) << ":" << 23;
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, text);
        QFETCH(int, fontPixels);
        CurveState state;
        auto window = makeWindow(state);
        auto *label = window->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(clientPosition(*window, label), position);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pixelSize(), fontPixels);
        // Sized to its text, filling its rectangle, never cut off and never under the image area.
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->autoFillBackground());
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
        // The image area begins at x = 416, so a label at x = 24 may be at most 392 px wide.
        QVERIFY(clientPosition(*window, label).x() + label->width() <= 416);
    }

    void groupAndRedLabels()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QCOMPARE(controls.parameterGroup->title(), QStringLiteral("Odvalování vně kružnice"));
        QCOMPARE(controls.parameterGroup->font().pixelSize(), 16);
        QCOMPARE(window->windowTitle(), QStringLiteral("Rozvinka"));
        for (QLabel *label : { controls.ratioLabel, controls.colonLabel }) {
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
        QCOMPARE(controls.okButton->text(), QStringLiteral("OK"));
        QCOMPARE(controls.newInputButton->text(), QStringLiteral("Nové zadání"));
        QCOMPARE(controls.quitButton->text(), QStringLiteral("Konec"));
        QVERIFY(controls.radiusNoteLabel->width() <= 400);
        QCOMPARE(controls.radiusNoteLabel->font().pixelSize(), 13);
        QCOMPARE(controls.tickTimer->interval(), 10);
        QCOMPARE(controls.tickTimer->timerType(), Qt::PreciseTimer);
    }

    // A field's context menu, the toolkit's own, speaks the user's language
    // (run in the Czech locale as well); the program's own texts stay.
    void fieldMenuInTheUsersLanguage()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QContextMenuEvent request(
            QContextMenuEvent::Keyboard, QPoint(5, 5), controls.dField->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(controls.dField, &request);
        QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        menu->close();
        const QStringList expected = QLocale().language() == QLocale::Czech
            ? QStringList { "Zpět", "Znovu", "Vyjmout", "Kopírovat", "Vložit", "Smazat",
                  "Vybrat vše" }
            : QStringList { "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" };
        QCOMPARE(entries, expected);
        QCOMPARE(controls.okButton->text(), QStringLiteral("OK"));
        QCOMPARE(controls.newInputButton->text(), QStringLiteral("Nové zadání"));
    }

    // The caret stops blinking after a while without input, standing shown,
    // and blinks again from the next key.
    void caretRestsWhenLeftAlone()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QStyleHints *hints = QGuiApplication::styleHints();
        const int flashTime = hints->cursorFlashTime();
        QVERIFY(flashTime > 0);
        CaretRest rest(nullptr, std::chrono::milliseconds(200));
        QTRY_VERIFY(rest.isResting());
        QCOMPARE(hints->cursorFlashTime(), 0);
        QTest::keyClick(controls.dField, Qt::Key_5);
        QVERIFY(!rest.isResting());
        QCOMPARE(hints->cursorFlashTime(), flashTime);
        QCOMPARE(controls.dField->text(), QStringLiteral("5"));
        QTRY_VERIFY(rest.isResting());
    }

    // The timer sleeps while a tick would change nothing: before the first
    // OK, once the curve is complete and its end drawn, after Nové zadání;
    // an accepted OK wakes it, and the whole curve is drawn.
    void tickTimerSleepsWithNothingToDraw()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QTimer *timer = controls.tickTimer;
        QVERIFY(!timer->isActive());
        QVERIFY(pressOk(*window, QStringLiteral("x"), QStringLiteral("1"))); // its box
        QVERIFY(!timer->isActive());
        QVERIFY(!pressOk(*window, QStringLiteral("1"), QStringLiteral("1")));
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 20000);
        QCOMPARE(state.currentAngle, 360.0);
        const QImage image = controls.imageArea->grab().toImage();
        QCOMPARE(image.pixelColor(340, 476), QColor(Qt::black));
        QVERIFY(!pressOk(*window, QStringLiteral("2"), QStringLiteral("1")));
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 2000);
        QTest::mouseClick(controls.newInputButton, Qt::LeftButton);
        QVERIFY(!timer->isActive());
    }

    void designFont_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("windowFont");
        // The window font's height, 11 px at 96 dpi, scaled and rounded.
        QTest::newRow("96") << 96 << 11;
        // These two rows sit on either side of a rounding step: 11 * 100 / 96 = 11.46 gives 11,
        // and 11 * 101 / 96 = 11.57 gives 12. The row for 144 is an exact half, 16.5, and goes up
        // to 17.
        QTest::newRow("100") << 100 << 11;
        QTest::newRow("101") << 101 << 12;
        QTest::newRow("120") << 120 << 14;
        QTest::newRow("144") << 144 << 17;
        QTest::newRow("192") << 192 << 22;
        QTest::newRow("72") << 72 << 8;
        // A screen that reports 0 dpi gets the unscaled size, not a font of height 0.
        QTest::newRow("0") << 0 << 11;
    }

    void designFont()
    {
        QFETCH(int, dpi);
        QFETCH(int, windowFont);
        QCOMPARE(DesignFont(DesignScale(dpi), WindowFontPixels).pixelSize(), windowFont);
    }

    void drawnColours()
    {
        // What is on screen, not what the palette says: the red labels are
        // drawn pure red, the others black, each on the face colour.
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        const QImage shown = window->grab().toImage();
        const QRgb face = QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF;
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 9);
        for (QLabel *label : labels) {
            const QRect rect(clientPosition(*window, label), label->size());
            const QHash<QRgb, int> colours = coloursIn(shown, rect);
            const bool isRed = label == controls.ratioLabel || label == controls.colonLabel;
            const QByteArray nameText = label->objectName().toUtf8();
            const char *name = nameText.constData();
            // Text pixels, smoothed against the face at their edges: black
            // text has dark grey ones and none reddish, red text pure red
            // ones and no dark grey.
            int pureRed = 0;
            int darkGrey = 0;
            int reddish = 0;
            for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
                const int r = qRed(it.key()), g = qGreen(it.key()), b = qBlue(it.key());
                pureRed += it.key() == 0xFF0000 ? it.value() : 0;
                darkGrey += (r < 0x60 && r == g && g == b) ? it.value() : 0;
                reddish += (r > g + 0x20) ? it.value() : 0;
            }
            if (isRed) {
                QVERIFY2(pureRed > 0 && darkGrey == 0, name);
            } else {
                QVERIFY2(darkGrey > 0 && reddish == 0, name);
            }
            QVERIFY2(colours.value(face) > rect.width() * rect.height() / 3, name);
            // Face above the text: the row of internal leading at the top.
            const QHash<QRgb, int> top
                = coloursIn(shown, rect.adjusted(0, 0, 0, 1 - rect.height()));
            QVERIFY2(top.size() == 1 && top.contains(face), name);
        }
    }

    void documentedScreenshotShowsTheDesign()
    {
        // Checks the document, not the code: docs/window.png, the client area
        // of the real window as tools/window_screenshot made it, still shows
        // the design. No change of the program can make this fail; the
        // tests above read the window itself.
        const QImage shot(QStringLiteral(ROZVINKA_SOURCE_DIR "/docs/window.png"));
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), QSize(993, 661));
        // A colour that does not occur counts as 0, because QHash::value returns a default value
        // for a missing key. The lower bounds used below are small, since smoothing leaves only
        // part of each letter in the pure colour.
        const auto count
            = [&](const QRect &rect, QRgb colour) { return coloursIn(shot, rect).value(colour); };
        QVERIFY(count(QRect(24, 256, 75, 29), 0xFF0000) > 20); // "d : r = "
        QVERIFY(count(QRect(160, 256, 8, 29), 0xFF0000) > 3); // ":"
        QCOMPARE(count(QRect(24, 256, 75, 29), 0x000000), 0);
        QVERIFY(count(QRect(8, 17, 335, 16), 0x000000) > 20); // the heading
        // The sum is the image area's corner plus a point of the picture, the same (340, 476) that
        // acceptedOkDrawsTheSceneAndTheTimerTraces reads from the live picture. The mask drops the
        // alpha byte, which would make opaque black 0xFF000000.
        QCOMPARE(shot.pixel(416 + 340, 40 + 476) & 0xFFFFFF, 0x000000u); // the curve at 360
    }

    void scaledLayout()
    {
        // Run also with QT_FONT_DPI=100 (nothing scales) and 120 (text height 16,
        // so the layout scales by 16 / 13).
        CurveState state;
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        auto window = std::make_unique<MainWindow>(state, dpi);
        const Controls controls(*window);
        if (dpi <= 100) {
            QCOMPARE(controls.imageArea->size(), QSize(561, 577));
            QCOMPARE(controls.imageArea->pos(), QPoint(416, 40));
            QCOMPARE(controls.quitButton->geometry(), QRect(304, 368, 97, 33));
            QCOMPARE(controls.headingLabel->font().pixelSize(), 13);
            return;
        }
        QCOMPARE(dpi, 120);
        QCOMPARE(controls.imageArea->size(), QSize(690, 710)); // 561 * 16 / 13, 577 * 16 / 13
        QCOMPARE(controls.imageArea->pos(), QPoint(512, 49));
        QCOMPARE(controls.quitButton->geometry(), QRect(374, 453, 119, 41));
        QCOMPARE(controls.dField->height(), 34);
        QCOMPARE(controls.headingLabel->font().pixelSize(), 16);
        QCOMPARE(controls.imageArea->picture().width(), 690);
        QCOMPARE(window->size(), MainWindow::OuterSize);
    }

    void activationFocusesDOnce()
    {
        CurveState state;
        state.currentAngle = 50;
        state.angleLimit = 360;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QTRY_COMPARE(QApplication::focusWidget(), controls.dField);
        QCOMPARE(state.angleLimit, 0.0);
        QCOMPARE(state.currentAngle, 0.0);
        // Activation again (after a box, after switching away) resets nothing.
        state.angleLimit = 360;
        state.currentAngle = 20;
        controls.rField->setFocus();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(window.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QVERIFY(state.angleLimit == 360.0);
        QVERIFY(state.currentAngle >= 20.0);
        state.angleLimit = 0;
    }

    void tabCycle()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QTRY_COMPARE(QApplication::focusWidget(), controls.dField);
        const QList<QWidget *> forward { controls.rField, controls.quitButton, controls.okButton,
            controls.newInputButton, controls.dField };
        for (QWidget *expected : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        const QList<QWidget *> backward { controls.newInputButton, controls.okButton,
            controls.quitButton, controls.rField, controls.dField };
        for (QWidget *expected : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    void autoSelectByKeyboardNotByClick()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        controls.dField->setText(QStringLiteral("123"));
        controls.rField->setText(QStringLiteral("456"));
        controls.dField->setFocus();
        QTest::keyClick(controls.dField, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls.rField);
        QCOMPARE(controls.rField->selectedText(), QStringLiteral("456"));
        QTest::mouseClick(controls.dField, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), controls.dField);
        QCOMPARE(controls.dField->selectedText(), QString());
        // No length limit; a long number is kept whole.
        const QString longNumber(200, QLatin1Char('7'));
        QTest::keyClicks(controls.dField, longNumber);
        QVERIFY(controls.dField->text().contains(longNumber));
    }

    void activationSelectsTheTextOfD()
    {
        // The program's own focus (activation, Nové zadání) selects like Tab does.
        CurveState state;
        auto window = std::make_unique<MainWindow>(state, 96);
        const Controls controls(*window);
        controls.dField->setText(QStringLiteral("-41"));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), controls.dField);
        QCOMPARE(controls.dField->selectedText(), QStringLiteral("-41"));
    }

    void entryFieldsTakeAnyLength()
    {
        // Beyond the toolkit's default of 32767 characters: blanks, then the number.
        CurveState state;
        auto window = makeWindow(state);
        const QString d = QString(40000, QLatin1Char(' ')) + QLatin1Char('7');
        QVERIFY(!pressOk(*window, d, QStringLiteral("1")));
        QCOMPARE(Controls(*window).dField->text(), d);
        QCOMPARE(state.distanceRatio, 7.0);
        state.angleLimit = 0;
    }

    void pastedLineBreaksAreLeftOut_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::newRow("NumberAndNewline") << "5\n"
                                          << "5";
        QTest::newRow("WindowsLineEnd") << "-1\r\n"
                                        << "-1";
        QTest::newRow("BreakInside") << "1\n2"
                                     << "12";
        QTest::newRow("LeadingBreaks") << "\r\n7"
                                       << "7";
        QTest::newRow("UnicodeSeparators") << QStringLiteral("3\u20284\u2029") << "34";
    }

    void pastedLineBreaksAreLeftOut()
    {
        // A field shows one line: what it holds is what it shows, and a
        // number pasted with its line break is taken as the number.
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QGuiApplication::clipboard()->setText(pasted);
        controls.dField->setFocus();
        controls.dField->paste();
        QCOMPARE(controls.dField->text(), held);
        QCOMPARE(controls.dField->cursorPosition(), held.size());
        controls.rField->setText(QStringLiteral("1"));
        std::optional<BoxSeen> seen;
        {
            BoxCloser closer([&](MessageBox *box) { seen = describeBox(box); }, Qt::Key_Escape);
            QTest::mouseClick(controls.okButton, Qt::LeftButton);
        }
        QVERIFY2(!seen, qPrintable(seen ? seen->text : QString()));
        QCOMPARE(state.distanceRatio, held.toDouble());
        state.angleLimit = 0;
    }

    void shiftF10OpensTheFieldMenu_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("ShiftF10") << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10") << int(Qt::NoModifier) << false;
        QTest::newRow("CtrlShiftF10") << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
    }

    void shiftF10OpensTheFieldMenu()
    {
        // As in other toolkits, Shift+F10 opens the menu that the Menu key
        // and a right click open: on laptops without a Menu key it is the way.
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        controls.rField->setFocus();
        QTest::keyClick(controls.rField, Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
        if (!opens) {
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activePopupWidget());
            return;
        }
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(!menu->actions().isEmpty());
        // At the caret, inside the field.
        const QRect field(controls.rField->mapToGlobal(QPoint()), controls.rField->size());
        QVERIFY(field.contains(menu->pos()));
        menu->close();
    }

    void keysOnButtonsAndFields_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("presses");
        QTest::newRow("EnterOnButton") << "newInputButton" << int(Qt::Key_Return) << 0 << true;
        // Qt has separate codes for the main Return key and the keypad's Enter, and the latter
        // comes with a modifier. A button that accepted only events without modifiers would ignore
        // the keypad.
        QTest::newRow("KeypadEnterOnButton")
            << "newInputButton" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("SpaceOnButton") << "newInputButton" << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("ShiftEnterOnButton")
            << "newInputButton" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("EscapeOnButton") << "newInputButton" << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("EnterInField") << "rField" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("EscapeInField") << "rField" << int(Qt::Key_Escape) << 0 << false;
    }

    void keysOnButtonsAndFields()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, presses);
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        // Nové zadání empties the fields: a press shows as empty fields.
        controls.dField->setText(QStringLiteral("1"));
        controls.rField->setText(QStringLiteral("2"));
        QWidget *target = window->findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(controls.dField->text().isEmpty(), presses);
        // Nothing presses OK either: no box, no tracing.
        QCOMPARE(state.angleLimit, 0.0);
    }

    void rejectedInputShowsThePlainMessage_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("message");
        const QString dMessage = QStringLiteral(
            "d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");
        const QString rMessage = QStringLiteral(
            "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");
        // With both fields wrong only the message about d appears, so d is checked before r.
        QTest::newRow("BothEmpty") << ""
                                   << "" << dMessage;
        QTest::newRow("DWrong") << "1.5"
                                << "2" << dMessage;
        QTest::newRow("REmpty") << "7"
                                << "" << rMessage;
        QTest::newRow("CzechLettersInR") << "7"
                                         << "ř" << rMessage;
    }

    void rejectedInputShowsThePlainMessage()
    {
        QFETCH(QString, d);
        QFETCH(QString, r);
        QFETCH(QString, message);
        CurveState state;
        auto window = makeWindow(state);
        const auto box = pressOk(*window, d, r);
        QVERIFY(box);
        QCOMPARE(box->title, QStringLiteral("Rozvinka"));
        QCOMPARE(box->text, message);
        QCOMPARE(box->icon, MessageBox::Icon::None);
        QCOMPARE(box->buttons, QStringList { QStringLiteral("OK") });
        QCOMPARE(box->defaultButton, QStringLiteral("OK"));
        QCOMPARE(state.baseRadius, 30.0);
        QCOMPARE(state.angleLimit, 0.0);
        QCOMPARE(Controls(*window).dField->text(), d); // the fields keep their texts
    }

    void divisionByZeroShowsTheErrorBox_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("text");
        // The two texts follow floating point arithmetic: a nonzero number divided by zero is a
        // division by zero, while 0 / 0 has no value and is an invalid operation.
        QTest::newRow("DNonZero") << "5"
                                  << "Floating point division by zero.";
        QTest::newRow("DZero") << "0"
                               << "Invalid floating point operation.";
    }

    void divisionByZeroShowsTheErrorBox()
    {
        QFETCH(QString, d);
        QFETCH(QString, text);
        CurveState state;
        auto window = makeWindow(state);
        const auto box = pressOk(*window, d, QStringLiteral("0"));
        QVERIFY(box);
        QCOMPARE(box->title, QStringLiteral("Rozvinka"));
        QCOMPARE(box->text, text);
        QCOMPARE(box->icon, MessageBox::Icon::Critical);
        QCOMPARE(box->buttons, QStringList { QStringLiteral("OK") });
        QCOMPARE(state.angleLimit, 0.0);
        QVERIFY(!Controls(*window).imageArea->picture().existing()); // nothing of the scene drawn
    }

    void acceptedOkDrawsTheSceneAndTheTimerTraces()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QVERIFY(!pressOk(*window, QStringLiteral("1"), QStringLiteral("1")));
        QVERIFY(controls.imageArea->isVisible());
        const Picture *picture = controls.imageArea->picture().existing();
        QVERIFY(picture);
        QCOMPARE(picture->pixel(340, 100), Blue);
        QTRY_COMPARE_WITH_TIMEOUT(state.currentAngle, 360.0, 10000);
        QCOMPARE(picture->pixel(340, 476), Black);
        // The image area shows the picture as it is.
        const QImage shown = controls.imageArea->grab().toImage();
        QCOMPARE(shown.pixelColor(340, 476), QColor(0, 0, 0));
        QCOMPARE(shown.pixelColor(340, 100), QColor(0, 0, 255));
        QCOMPARE(shown.pixelColor(0, 0), QColor(255, 255, 255));
    }

    void eachTickPaintsItsSegment()
    {
        // What a tick paints on its own, not what a fresh grab would show.
        CurveState state;
        auto window = makeWindow(state);
        QVERIFY(!pressOk(*window, QStringLiteral("1"), QStringLiteral("1")));
        QTRY_VERIFY(state.currentAngle >= 1.0);
        PaintRecorder recorder(Controls(*window).imageArea);
        const double from = state.currentAngle;
        QTRY_VERIFY(state.currentAngle >= from + 5);
        state.angleLimit = 0;
        // Small rectangles about the segments (a segment that changes no pixel,
        // as near the start of 1 : 1, paints nothing); a larger one is some
        // other repaint that a loaded machine let fall in between.
        QRegion painted;
        int segments = 0;
        for (const QRect &rect : std::as_const(recorder.painted)) {
            painted += rect;
            segments += rect.width() <= 8 && rect.height() <= 8 ? 1 : 0;
        }
        QVERIFY(segments > 0);
        const PixelPoint point = CurvePoint(state, state.currentAngle, 280, 288);
        QVERIFY(painted.contains(QPoint(point.x, point.y)));
        // And the backing store shows the segment: the window's own content.
        const auto *content = dynamic_cast<const QImage *>(window->backingStore()->paintDevice());
        QVERIFY(content);
        QCOMPARE(content->pixelColor(416 + point.x, 40 + point.y), QColor(0, 0, 0));
    }

    void okAfterNewInputShowsTheImageAgain()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        pressOk(*window, QStringLiteral("1"), QStringLiteral("1"));
        QTest::mouseClick(controls.newInputButton, Qt::LeftButton);
        QVERIFY(!controls.imageArea->isVisible());
        QVERIFY(!pressOk(*window, QStringLiteral("2"), QStringLiteral("1")));
        QVERIFY(controls.imageArea->isVisible());
        QCOMPARE(window->scrollExtent(), QSize(977, 617));
        // The scene for 2 : 1 is what the window shows where the image area is.
        const QImage shown = window->grab().toImage();
        QCOMPARE(shown.pixelColor(416 + 280, 40 + 11), QColor(255, 255, 0)); // vertical axis
        QCOMPARE(shown.pixelColor(416 + 370, 40 + 100), QColor(0, 0, 255)); // rolling line
        state.angleLimit = 0;
    }

    void newInputHidesTheImageAndStopsTheTracing()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        pressOk(*window, QStringLiteral("2"), QStringLiteral("1"));
        QTRY_VERIFY(state.currentAngle >= 5.0);
        QTest::mouseClick(controls.newInputButton, Qt::LeftButton);
        QVERIFY(!controls.imageArea->isVisible());
        QCOMPARE(controls.dField->text(), QString());
        QCOMPARE(controls.rField->text(), QString());
        QCOMPARE(QApplication::focusWidget(), controls.dField);
        QCOMPARE(state.angleLimit, 0.0);
        QCOMPARE(state.currentAngle, 0.0);
        QTest::qWait(50);
        QCOMPARE(state.currentAngle, 0.0);
        // The scroll extent shrinks to the controls on the left.
        QVERIFY(window->scrollExtent().width() <= 416);
    }

    void entryFieldsPaintOpaquely()
    {
        // A field's repaint (the caret's blinking) leaves the group box
        // behind it, its frame and title, alone.
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QCoreApplication::processEvents();
        PaintRecorder groupBox(controls.parameterGroup);
        PaintRecorder field(controls.dField);
        controls.dField->repaint();
        QVERIFY(!field.painted.isEmpty());
        QCOMPARE(groupBox.painted, QList<QRect>());
    }

    void frameFitGivesTheOuterSize()
    {
        // No frame is known before the first show offscreen: the client is
        // fitted once the frame is, so that both make the design's outer size.
        CurveState state;
        auto window = makeWindow(state);
        QVERIFY(!window->windowHandle()->frameMargins().isNull());
        // The fit may come with a later event, so the test waits for it. The frame geometry counts
        // the margins in, unlike size().
        QTRY_COMPARE(window->frameGeometry().size(), MainWindow::OuterSize);
    }

    void imageAreaIsEmptyBeforeTheFirstOk()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        QVERIFY(controls.imageArea->isVisible());
        QVERIFY(!controls.imageArea->picture().existing());
        QCOMPARE(window->scrollExtent(), QSize(977, 617));
        const QImage shown = window->grab().toImage();
        const QColor background = QApplication::palette().color(QPalette::Button);
        QCOMPARE(shown.pixelColor(416 + 280, 40 + 288), background);
        QCOMPARE(shown.pixelColor(416, 40), background);
    }

    void accessibleNames()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        // Every control of the window by its name: nine labels, the group
        // box, two fields, three buttons and the image area.
        const QRegularExpression controlName(QStringLiteral("(Label|Field|Button|Group|Area)$"));
        int checked = 0;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!controlName.match(control->objectName()).hasMatch())
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(
                !accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            ++checked;
        }
        QCOMPARE(checked, 16);
        QCOMPARE(QAccessible::queryAccessibleInterface(controls.dField)->text(QAccessible::Name),
            QStringLiteral("d"));
        QCOMPARE(QAccessible::queryAccessibleInterface(controls.rField)->text(QAccessible::Name),
            QStringLiteral("r"));
        QAccessibleInterface *image = QAccessible::queryAccessibleInterface(controls.imageArea);
        QCOMPARE(image->text(QAccessible::Description), QStringLiteral("Nic se nekreslí."));
        pressOk(*window, QStringLiteral("1"), QStringLiteral("2"));
        // No tick runs between these lines and the reading.
        state.currentAngle = 120;
        const QString description = image->text(QAccessible::Description);
        QCOMPARE(description, QStringLiteral("Křivka pro poměr d / r = 0.5, dosažený úhel 120°."));
        state.angleLimit = 0;
    }

    void scrollBarsWhenSmallerThanTheControls()
    {
        CurveState state;
        auto window = makeWindow(state);
        const Controls controls(*window);
        auto *horizontal = window->findChild<QScrollBar *>(QStringLiteral("HorizontalScrollBar"));
        auto *vertical = window->findChild<QScrollBar *>(QStringLiteral("VerticalScrollBar"));
        QVERIFY(horizontal && vertical);
        window->resize(977, 617); // exactly the extent: no bars
        QVERIFY(!horizontal->isVisible());
        QVERIFY(!vertical->isVisible());
        window->resize(976, 617);
        QVERIFY(horizontal->isVisible());
        QVERIFY(vertical->isVisible()); // the bar's own height takes the room below
        horizontal->setValue(horizontal->maximum());
        // Scrolling moves the controls; the image area's right edge meets the bar.
        QCOMPARE(controls.imageArea->geometry().right() + 1, vertical->x());
        QCOMPARE(controls.quitButton->x(), 304 - horizontal->value());
        horizontal->setValue(0);
        QCOMPARE(clientPosition(*window, controls.quitButton), QPoint(304, 368));
        // With the image area hidden, the controls on the left fit: no bars.
        window->resize(600, 640);
        QVERIFY(horizontal->isVisible());
        QTest::mouseClick(controls.newInputButton, Qt::LeftButton);
        QVERIFY(!horizontal->isVisible());
        QVERIFY(!vertical->isVisible());
    }

    void placement()
    {
        // The numbers are those of centring a window of 996 x 687: (1920 - 996) / 2 = 462 and
        // (1080 - 687) / 2 = 196.5, rounded to 197.
        QCOMPARE(MainWindow::InitialPosition(QSize(1920, 1080)), QPoint(462, 197));
        QCOMPARE(MainWindow::InitialPosition(QSize(3840, 1080)), QPoint(1422, 197));
        // Centring would give negative values here, and the title bar would be off the screen.
        // Both are held at 0.
        QCOMPARE(MainWindow::InitialPosition(QSize(800, 600)), QPoint(0, 0));
        QCOMPARE(MainWindow::InitialPosition(QSize(996, 687)), QPoint(0, 0));
    }
};

// QTEST_MAIN creates the QApplication that widgets need before any slot runs. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
