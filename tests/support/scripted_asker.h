#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/asker.h"

// An Asker for tests: answers from a queue (Ok when the queue is empty) and
// records every text it was asked. Installs itself for its lifetime.
class ScriptedAsker final : public Asker {
public:
    explicit ScriptedAsker(QList<int> answers = {}) : m_answers(std::move(answers)) { m_previous = SetAsker(this); }
    ~ScriptedAsker() override { SetAsker(m_previous); }

    int ask(const QString& text, int style, const QString& title) override
    {
        texts.append(text);
        styles.append(style);
        titles.append(title);
        return m_answers.isEmpty() ? Msg::Ok : m_answers.takeFirst();
    }
    void push(int answer) { m_answers.append(answer); }

    QStringList texts;
    QList<int> styles;
    QStringList titles;

private:
    QList<int> m_answers;
    Asker* m_previous = nullptr;
};
