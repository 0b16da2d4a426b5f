/*
 * Keeps the installed desktop in one file-level pointer, and destroying that desktop clears the
 * pointer so instance() stops returning it.
 */
#include "OrxExchangeDesktop.h"

namespace Orx {

namespace {

ExchangeDesktop *installed = nullptr;

} // namespace

ExchangeDesktop::~ExchangeDesktop()
{
    if (installed == this)
        installed = nullptr;
}

ExchangeDesktop *ExchangeDesktop::instance()
{
    return installed;
}

void ExchangeDesktop::setInstance(ExchangeDesktop *desktop)
{
    installed = desktop;
}

} // namespace Orx
