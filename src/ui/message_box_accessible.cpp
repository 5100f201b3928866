// SPDX-License-Identifier: MIT
// Assistive technology reads the program's boxes as alerts.
#include "ui/message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace rozvinka {

namespace {

// Read as an alert: its title as the name, its text as the description.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    explicit MessageBoxAccessible(MessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *box = static_cast<const MessageBox *>(widget());
        if (kind == QAccessible::Name)
            return box->windowTitle();
        if (kind == QAccessible::Description)
            return box->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *messageBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("rozvinka::MessageBox") && object->isWidgetType())
        return new MessageBoxAccessible(static_cast<MessageBox *>(object));
    return nullptr;
}
} // namespace

void MessageBox::installAccessibility() { QAccessible::installFactory(messageBoxAccessible); }

} // namespace rozvinka
