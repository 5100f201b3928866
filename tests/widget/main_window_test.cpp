// SPDX-License-Identifier: MIT
// The main window: its layout, texts, colours, keys, commands and picture.
#include "widget_support.h"

using namespace widget_support;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        configureApplication();
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Rozvinka"));
        // Boxes and fields start out in the window font of the design, given to
        // Qt as the one face that Qt itself would choose from the design's list.
        const QFont font = QApplication::font();
        QCOMPARE(font.pixelSize(), DesignScale(dpi)(11));
        QCOMPARE(font.families().size(), 1);
        QFont listed = font;
        listed.setFamilies(DesignFaces());
        QCOMPARE(QFontInfo(font).family(), QFontInfo(listed).family());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize> { QSize(32, 32) });
    }

    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        // Position in the window's client area; sizes of the fixed-size controls.
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(16, 160, 385, 185);
        QTest::newRow("Edit1") << "Edit1" << QRect(16 + 88, 160 + 96, 49, 28);
        QTest::newRow("Edit2") << "Edit2" << QRect(16 + 152, 160 + 96, 49, 28);
        QTest::newRow("Button3") << "Button3" << QRect(16 + 8, 160 + 144, 129, 25);
        QTest::newRow("Button1") << "Button1" << QRect(16 + 280, 160 + 144, 75, 25);
        QTest::newRow("Button2") << "Button2" << QRect(304, 368, 97, 33);
        QTest::newRow("Image1") << "Image1" << QRect(416, 40, 561, 577);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        CurveState state;
        auto window = makeWindow(state);
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(QRect(clientPosition(*window, widget), widget->size()), expected);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("Label2") << "Label2" << QPoint(8, 17)
                                << "Rovnice popisující odvalování po kružnici je dána vztahy" << 13;
        QTest::newRow("Label3") << "Label3" << QPoint(24, 48) << "x = (r+d)*cos(t) +r*fi*sin(t),"
                                << 19;
        QTest::newRow("Label1") << "Label1" << QPoint(24, 80) << "y = (r+d)*sin(t) - r*fi*cos(t),"
                                << 19;
        QTest::newRow("Label5")
            << "Label5" << QPoint(12, 120)
            << "kde r je poloměr stojící kružnice, d je vzdálenost tvořícího bodu od kružnice.."
            << 11;
        QTest::newRow("Label9") << "Label9" << QPoint(24, 192)
                                << "Zadejte d/r: d >0  - zkrácená, d < 0 - prodloužená" << 16;
        QTest::newRow("Label4") << "Label4" << QPoint(24, 216) << "d = 0 prostá rozvinka." << 16;
        QTest::newRow("Label10") << "Label10" << QPoint(24, 256) << "d : r = " << 23;
        QTest::newRow("Label11") << "Label11" << QPoint(160, 256) << ":" << 23;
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
        QVERIFY(clientPosition(*window, label).x() + label->width() <= 416);
    }

    void groupAndRedLabels()
    {
        CurveState state;
        auto window = makeWindow(state);
        QCOMPARE(window->GroupBox1->title(), QStringLiteral("Odvalování vně kružnice"));
        QCOMPARE(window->GroupBox1->font().pixelSize(), 16);
        QCOMPARE(window->windowTitle(), QStringLiteral("Rozvinka"));
        for (QLabel *label : { window->Label10, window->Label11 }) {
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
        QCOMPARE(window->Button1->text(), QStringLiteral("OK"));
        QCOMPARE(window->Button3->text(), QStringLiteral("Nové zadání"));
        QCOMPARE(window->Button2->text(), QStringLiteral("Konec"));
        QVERIFY(window->Label6->width() <= 400);
        QCOMPARE(window->Label6->font().pixelSize(), 13);
        QVERIFY(window->Timer2->isActive());
        QCOMPARE(window->Timer2->interval(), 10);
        QCOMPARE(window->Timer2->timerType(), Qt::PreciseTimer);
    }

    void designFont_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("windowFont");
        // The window font's height, 11 px at 96 dpi, scaled and rounded.
        QTest::newRow("96") << 96 << 11;
        QTest::newRow("100") << 100 << 11;
        QTest::newRow("101") << 101 << 12;
        QTest::newRow("120") << 120 << 14;
        QTest::newRow("144") << 144 << 17;
        QTest::newRow("192") << 192 << 22;
        QTest::newRow("72") << 72 << 8;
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
        const QImage shown = window->grab().toImage();
        const QRgb face = QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF;
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 9);
        for (QLabel *label : labels) {
            const QRect rect(clientPosition(*window, label), label->size());
            const QHash<QRgb, int> colours = coloursIn(shown, rect);
            const bool isRed = label == window->Label10 || label == window->Label11;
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
        const auto count
            = [&](const QRect &rect, QRgb colour) { return coloursIn(shot, rect).value(colour); };
        QVERIFY(count(QRect(24, 256, 75, 29), 0xFF0000) > 20); // "d : r = "
        QVERIFY(count(QRect(160, 256, 8, 29), 0xFF0000) > 3); // ":"
        QCOMPARE(count(QRect(24, 256, 75, 29), 0x000000), 0);
        QVERIFY(count(QRect(8, 17, 335, 16), 0x000000) > 20); // the heading
        QCOMPARE(shot.pixel(416 + 340, 40 + 476) & 0xFFFFFF, 0x000000u); // the curve at 360
    }

    void scaledLayout()
    {
        // Run also with QT_FONT_DPI=100 (nothing scales) and 120 (text height 16,
        // so the layout scales by 16 / 13).
        CurveState state;
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        auto window = std::make_unique<TForm1>(state, dpi);
        if (dpi <= 100) {
            QCOMPARE(window->Image1->size(), QSize(561, 577));
            QCOMPARE(window->Image1->pos(), QPoint(416, 40));
            QCOMPARE(window->Button2->geometry(), QRect(304, 368, 97, 33));
            QCOMPARE(window->Label2->font().pixelSize(), 13);
            return;
        }
        QCOMPARE(dpi, 120);
        QCOMPARE(window->Image1->size(), QSize(690, 710)); // 561 * 16 / 13, 577 * 16 / 13
        QCOMPARE(window->Image1->pos(), QPoint(512, 49));
        QCOMPARE(window->Button2->geometry(), QRect(374, 453, 119, 41));
        QCOMPARE(window->Edit1->height(), 34);
        QCOMPARE(window->Label2->font().pixelSize(), 16);
        QCOMPARE(window->Image1->picture().width(), 690);
        QCOMPARE(window->size(), TForm1::OuterSize);
    }

    void activationFocusesDOnce()
    {
        CurveState state;
        state.CurrentAngle = 50;
        state.AngleLimit = 360;
        auto window = makeWindow(state);
        QTRY_COMPARE(QApplication::focusWidget(), window->Edit1);
        QCOMPARE(state.AngleLimit, 0.0);
        QCOMPARE(state.CurrentAngle, 0.0);
        // Activation again (after a box, after switching away) resets nothing.
        state.AngleLimit = 360;
        state.CurrentAngle = 20;
        window->Edit2->setFocus();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(window.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QVERIFY(state.AngleLimit == 360.0);
        QVERIFY(state.CurrentAngle >= 20.0);
        state.AngleLimit = 0;
    }

    void tabCycle()
    {
        CurveState state;
        auto window = makeWindow(state);
        QTRY_COMPARE(QApplication::focusWidget(), window->Edit1);
        const QList<QWidget *> forward { window->Edit2, window->Button2, window->Button1,
            window->Button3, window->Edit1 };
        for (QWidget *expected : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        const QList<QWidget *> backward { window->Button3, window->Button1, window->Button2,
            window->Edit2, window->Edit1 };
        for (QWidget *expected : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    void autoSelectByKeyboardNotByClick()
    {
        CurveState state;
        auto window = makeWindow(state);
        window->Edit1->setText(QStringLiteral("123"));
        window->Edit2->setText(QStringLiteral("456"));
        window->Edit1->setFocus();
        QTest::keyClick(window->Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Edit2);
        QCOMPARE(window->Edit2->selectedText(), QStringLiteral("456"));
        QTest::mouseClick(window->Edit1, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), window->Edit1);
        QCOMPARE(window->Edit1->selectedText(), QString());
        // No length limit; a long number is kept whole.
        const QString longNumber(200, QLatin1Char('7'));
        QTest::keyClicks(window->Edit1, longNumber);
        QVERIFY(window->Edit1->text().contains(longNumber));
    }

    void activationSelectsTheTextOfD()
    {
        // The program's own focus (activation, Nové zadání) selects like Tab does.
        CurveState state;
        auto window = std::make_unique<TForm1>(state, 96);
        window->Edit1->setText(QStringLiteral("-41"));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), window->Edit1);
        QCOMPARE(window->Edit1->selectedText(), QStringLiteral("-41"));
    }

    void entryFieldsTakeAnyLength()
    {
        // Beyond the toolkit's default of 32767 characters: blanks, then the number.
        CurveState state;
        auto window = makeWindow(state);
        const QString d = QString(40000, QLatin1Char(' ')) + QLatin1Char('7');
        QVERIFY(!pressOk(*window, d, QStringLiteral("1")));
        QCOMPARE(window->Edit1->text(), d);
        QCOMPARE(state.DistanceRatio, 7.0);
        state.AngleLimit = 0;
    }

    void keysOnButtonsAndFields_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("presses");
        QTest::newRow("EnterOnButton") << "Button3" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("KeypadEnterOnButton")
            << "Button3" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("SpaceOnButton") << "Button3" << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("ShiftEnterOnButton")
            << "Button3" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("EscapeOnButton") << "Button3" << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("EnterInField") << "Edit2" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("EscapeInField") << "Edit2" << int(Qt::Key_Escape) << 0 << false;
    }

    void keysOnButtonsAndFields()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, presses);
        CurveState state;
        auto window = makeWindow(state);
        // Nové zadání empties the fields: a press shows as empty fields.
        window->Edit1->setText(QStringLiteral("1"));
        window->Edit2->setText(QStringLiteral("2"));
        QWidget *target = window->findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Edit1->text().isEmpty(), presses);
        // Nothing presses OK either: no box, no tracing.
        QCOMPARE(state.AngleLimit, 0.0);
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
        QCOMPARE(state.BaseRadius, 30.0);
        QCOMPARE(state.AngleLimit, 0.0);
        QCOMPARE(window->Edit1->text(), d); // the fields keep their texts
    }

    void divisionByZeroShowsTheErrorBox_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("text");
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
        QCOMPARE(state.AngleLimit, 0.0);
        QVERIFY(!window->Image1->picture().existing()); // nothing of the scene drawn
    }

    void acceptedOkDrawsTheSceneAndTheTimerTraces()
    {
        CurveState state;
        auto window = makeWindow(state);
        QVERIFY(!pressOk(*window, QStringLiteral("1"), QStringLiteral("1")));
        QVERIFY(window->Image1->isVisible());
        const Picture *picture = window->Image1->picture().existing();
        QVERIFY(picture);
        QCOMPARE(picture->pixel(340, 100), clBlue);
        QTRY_COMPARE_WITH_TIMEOUT(state.CurrentAngle, 360.0, 10000);
        QCOMPARE(picture->pixel(340, 476), clBlack);
        // The image area shows the picture as it is.
        const QImage shown = window->Image1->grab().toImage();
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
        QTRY_VERIFY(state.CurrentAngle >= 1.0);
        PaintRecorder recorder(window->Image1);
        const double from = state.CurrentAngle;
        QTRY_VERIFY(state.CurrentAngle >= from + 5);
        state.AngleLimit = 0;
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
        const PixelPoint point = CurvePoint(state, state.CurrentAngle, 280, 288);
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
        pressOk(*window, QStringLiteral("1"), QStringLiteral("1"));
        QTest::mouseClick(window->Button3, Qt::LeftButton);
        QVERIFY(!window->Image1->isVisible());
        QVERIFY(!pressOk(*window, QStringLiteral("2"), QStringLiteral("1")));
        QVERIFY(window->Image1->isVisible());
        QCOMPARE(window->scrollExtent(), QSize(977, 617));
        // The scene for 2 : 1 is what the window shows where the image area is.
        const QImage shown = window->grab().toImage();
        QCOMPARE(shown.pixelColor(416 + 280, 40 + 11), QColor(255, 255, 0)); // vertical axis
        QCOMPARE(shown.pixelColor(416 + 370, 40 + 100), QColor(0, 0, 255)); // rolling line
        state.AngleLimit = 0;
    }

    void newInputHidesTheImageAndStopsTheTracing()
    {
        CurveState state;
        auto window = makeWindow(state);
        pressOk(*window, QStringLiteral("2"), QStringLiteral("1"));
        QTRY_VERIFY(state.CurrentAngle >= 5.0);
        QTest::mouseClick(window->Button3, Qt::LeftButton);
        QVERIFY(!window->Image1->isVisible());
        QCOMPARE(window->Edit1->text(), QString());
        QCOMPARE(window->Edit2->text(), QString());
        QCOMPARE(QApplication::focusWidget(), window->Edit1);
        QCOMPARE(state.AngleLimit, 0.0);
        QCOMPARE(state.CurrentAngle, 0.0);
        QTest::qWait(50);
        QCOMPARE(state.CurrentAngle, 0.0);
        // The scroll extent shrinks to the controls on the left.
        QVERIFY(window->scrollExtent().width() <= 416);
    }

    void entryFieldsPaintOpaquely()
    {
        // A field's repaint (the caret's blinking) leaves the group box
        // behind it, its frame and title, alone.
        CurveState state;
        auto window = makeWindow(state);
        QCoreApplication::processEvents();
        PaintRecorder groupBox(window->GroupBox1);
        PaintRecorder field(window->Edit1);
        window->Edit1->repaint();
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
        QTRY_COMPARE(window->frameGeometry().size(), TForm1::OuterSize);
    }

    void imageAreaIsEmptyBeforeTheFirstOk()
    {
        CurveState state;
        auto window = makeWindow(state);
        QVERIFY(window->Image1->isVisible());
        QVERIFY(!window->Image1->picture().existing());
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
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->objectName().startsWith(QLatin1String("Label"))
                && !control->objectName().contains(
                    QRegularExpression("^(Edit|Button|Image|Group)")))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(
                !accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(window->Edit1)->text(QAccessible::Name),
            QStringLiteral("d"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window->Edit2)->text(QAccessible::Name),
            QStringLiteral("r"));
        QAccessibleInterface *image = QAccessible::queryAccessibleInterface(window->Image1);
        QCOMPARE(image->text(QAccessible::Description), QStringLiteral("Nic se nekreslí."));
        pressOk(*window, QStringLiteral("1"), QStringLiteral("2"));
        // No tick runs between these lines and the reading.
        state.CurrentAngle = 120;
        const QString description = image->text(QAccessible::Description);
        QCOMPARE(description, QStringLiteral("Křivka pro poměr d / r = 0.5, dosažený úhel 120°."));
        state.AngleLimit = 0;
    }

    void scrollBarsWhenSmallerThanTheControls()
    {
        CurveState state;
        auto window = makeWindow(state);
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
        QCOMPARE(window->Image1->geometry().right() + 1, vertical->x());
        QCOMPARE(window->Button2->x(), 304 - horizontal->value());
        horizontal->setValue(0);
        QCOMPARE(clientPosition(*window, window->Button2), QPoint(304, 368));
        // With the image area hidden, the controls on the left fit: no bars.
        window->resize(600, 640);
        QVERIFY(horizontal->isVisible());
        QTest::mouseClick(window->Button3, Qt::LeftButton);
        QVERIFY(!horizontal->isVisible());
        QVERIFY(!vertical->isVisible());
    }

    void placement()
    {
        QCOMPARE(TForm1::InitialPosition(QSize(1920, 1080)), QPoint(462, 197));
        QCOMPARE(TForm1::InitialPosition(QSize(3840, 1080)), QPoint(1422, 197));
        QCOMPARE(TForm1::InitialPosition(QSize(800, 600)), QPoint(0, 0));
        QCOMPARE(TForm1::InitialPosition(QSize(996, 687)), QPoint(0, 0));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
