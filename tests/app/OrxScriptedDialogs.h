#pragma once

#include "OrxDialogs.h"

#include <QStringList>
#include <QUrl>
#include <QList>

namespace Orx {

// Answers the shell's dialogs from queues and records what was asked, so a
// test can run commands that ask the user. Installed for its lifetime.
class ScriptedDialogs : public Dialogs
{
public:
    ScriptedDialogs() { Dialogs::setInstance(this); }
    ~ScriptedDialogs() override { Dialogs::setInstance(nullptr); }

    // Answers for question(); when empty, the answer is defaultAnswer.
    QList<bool> answers;
    bool defaultAnswer = true;
    // Texts for inputText(); an empty queue cancels the dialog.
    QStringList inputs;
    bool openUrlResult = true;

    QStringList questionTitles;
    QStringList questionTexts;
    QStringList inputTitles;
    QStringList inputLabels;
    QList<QUrl> openedUrls;

    bool question(QWidget *, const QString &title, const QString &text) override
    {
        questionTitles << title;
        questionTexts << text;
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    bool inputText(QWidget *, const QString &title, const QString &label,
                   const QString &, QString *text) override
    {
        inputTitles << title;
        inputLabels << label;
        if (inputs.isEmpty())
            return false;
        const QString t = inputs.takeFirst();
        if (text)
            *text = t;
        return true;
    }

    bool openUrl(const QUrl &url) override
    {
        openedUrls << url;
        return openUrlResult;
    }
};

} // namespace Orx
