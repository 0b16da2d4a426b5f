/*
 * Holds the single registry of panel texts, which is created on first use together with a command
 * log added to the engine, and the two shared tab names.
 */
#include "OrxHtmlTabsRegistry.h"

#include "KcCmdEngine.h"
#include "KcCmdLog.h"

namespace Orx {

HtmlTabsRegistry *HtmlTabsRegistry::instance()
{
    static HtmlTabsRegistry registry;
    return &registry;
}

HtmlTabsRegistry::HtmlTabsRegistry() : log_(std::make_unique<KcCmdLog>(KcCmdEngine::instance()))
{
    KcCmdEngine::instance()->addProcess(log_.get());
}

HtmlTabsRegistry::~HtmlTabsRegistry() = default;

HtmlTab &HtmlTabsRegistry::tab(const QByteArray &name)
{
    // Linear lookup by exact bytes. A missing name is appended, and the unique_ptr keeps earlier
    // records at the same address when the vector grows.
    for (const std::unique_ptr<HtmlTab> &t : tabs_)
        if (t->name_ == name)
            return *t;
    tabs_.push_back(std::make_unique<HtmlTab>(name));
    return *tabs_.back();
}

QString &mainTabName()
{
    // Returned by mutable reference, so callers change the shared name in place.
    static QString name = QStringLiteral("cad");
    return name;
}

QString &htmlViewSelectedTab()
{
    static QString name = QStringLiteral("cad");
    return name;
}

} // namespace Orx
