/*
 * Keeps the command registry keyed by name bytes, the ordered list of processes run over each
 * command, and the list of receivers refreshed on request. execute() looks the command up, passes
 * it to every process, then runs after-steps until one returns true. Either list may be changed
 * from inside its own walk: depth counters make removal write a null that only the outermost walk
 * erases, and each loop stops at the size taken before it began.
 */
#include "KcCmdEngine.h"

#include "KcArgCol.h"
#include "KcCmdEngineMsgReceiver.h"
#include "KcCmdProcess.h"
#include "KcLogger.h"

#include <algorithm>

namespace {

// Removing while the list is being walked leaves a hole that the outermost
// walk compacts afterwards, so indices stay valid for every walker.
template <typename T>
void removeFrom(std::vector<T *> &list, T *item, int depth)
{
    if (depth > 0)
        std::replace(list.begin(), list.end(), item, static_cast<T *>(nullptr));
    else
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <typename T>
void compact(std::vector<T *> &list)
{
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

} // namespace

KcCmdEngine *KcCmdEngine::instance()
{
    // Allocated once and never deleted, so processes and receivers that remove themselves while
    // static objects are destroyed still find it.
    static KcCmdEngine *engine = new KcCmdEngine;
    return engine;
}

KcCmdEngine::KcCmdEngine()
{
    // The handler-calling process is made here and put at index 0, so handlers run before any
    // process added later.
    exe_ = std::make_unique<KcCmdProcessExe>(this);
    processes_.push_back(exe_.get());
}

KcCmdEntry *KcCmdEngine::registerCmd(const char *name, KcCmdHandler handler,
                                     const char *category, const char *help)
{
    const QByteArray key(name ? name : "");
    auto entry = std::make_unique<KcCmdEntry>(key, handler, QByteArray(category ? category : ""),
                                              QByteArray(help ? help : ""));
    KcCmdEntry *made = entry.get();
    registrations_.push_back(made);
    // On a duplicate name the new entry is still listed in registrations_ and kept alive in
    // ignored_, so the pointer returned stays valid.
    if (registry_.count(key))
        ignored_.push_back(std::move(entry));
    else
        registry_.emplace(key, std::move(entry));
    return made;
}

KcCmdEntry *KcCmdEngine::findCmd(const KcArgCol &args) const
{
    const KcArg *first = args.at(0);
    if (!first)
        return nullptr;
    auto it = registry_.find(first->bytes());
    return it == registry_.end() ? nullptr : it->second.get();
}

int KcCmdEngine::execute(KcArgCol &args)
{
    // An empty command (empty text, a trailing ";") is no command at all.
    if (args.isEmpty())
        return 0;
    // Copied before any process runs: handlers receive args by reference and may change them, and
    // this copy is what gets logged at the end.
    const QByteArray name = args.at(0)->bytes();
    KcCmdEntry *entry = findCmd(args);
    if (!entry) {
        kcLogger()->stream() << "command " << QString::fromUtf8(KcLogger::escape(name))
                             << "<b> not found</b>";
        kcLogger()->log("");
        return 0;
    }
    const bool lateRefresh = entry->lateRefresh();

    int sum = 0;
    ++processDepth_;
    // Processes added while this command runs lie beyond n and take part from the next command on.
    const size_t n = processes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (KcCmdProcess *process = processes_[i])
            sum += process->execute(args, lateRefresh);
    }
    for (size_t i = 0; i < n; ++i) {
        KcCmdProcess *process = processes_[i];
        if (process && process->afterExecute())
            break;
    }
    // Only the outermost execute compacts, since a nested execute started by a handler shares the
    // same indices with the walk around it.
    if (--processDepth_ == 0)
        compact(processes_);

    kcLogger()->log(KcLogger::escape(name).constData());
    return sum;
}

void KcCmdEngine::addProcess(KcCmdProcess *process)
{
    if (process && std::find(processes_.begin(), processes_.end(), process) == processes_.end())
        processes_.push_back(process);
}

void KcCmdEngine::removeProcess(KcCmdProcess *process)
{
    if (process)
        removeFrom(processes_, process, processDepth_);
}

void KcCmdEngine::addReceiver(KcCmdEngineMsgReceiver *receiver)
{
    if (receiver && std::find(receivers_.begin(), receivers_.end(), receiver) == receivers_.end())
        receivers_.push_back(receiver);
}

void KcCmdEngine::removeReceiver(KcCmdEngineMsgReceiver *receiver)
{
    if (receiver)
        removeFrom(receivers_, receiver, receiverDepth_);
}

void KcCmdEngine::notifyReceivers()
{
    ++receiverDepth_;
    const size_t n = receivers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (KcCmdEngineMsgReceiver *receiver = receivers_[i])
            receiver->onEngineUpdate();
    }
    if (--receiverDepth_ == 0)
        compact(receivers_);
}

QStringList KcCmdEngine::cmdNames() const
{
    QStringList names;
    for (const auto &item : registry_)
        names << QString::fromUtf8(item.first);
    return names;
}

void KcCmdEngine::resetForTesting()
{
    registry_.clear();
    ignored_.clear();
    registrations_.clear();
    // Only the built-in handler process stays, as after the constructor.
    processes_.assign(1, exe_.get());
    receivers_.clear();
    processDepth_ = 0;
    receiverDepth_ = 0;
}
