#pragma once
// What the fuzz harnesses share: the process set-up (a private program
// folder, a Qt application object, an asker that never opens a window), the
// program's own definition per schema version, and the reading of choices and
// texts from the fuzzer's bytes.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "app/asker.h"

class DocumentDefinition;
class DocumentLayout;

namespace fuzz {

// Once per process, before the first input (LLVMFuzzerInitialize, defined
// with it, runs it for every harness): REKONTUR_HOME and the XDG folders point
// into a temporary folder of this process, so that no harness reads or writes
// the user's files; a QCoreApplication exists.
void InitProcess();
// The process's temporary folder (made by InitProcess).
QString WorkFolder();

// The program's definition tables with `version` (2, 3 or 5) in force; built
// once per version and kept for the process.
const DocumentDefinition& Definition(int version);
const DocumentLayout& Layout(int version);

// The fuzzer's bytes, read from the front: choices first, the rest is the
// payload a reader gets.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    // The next byte (0 when none is left).
    uint8_t byte();
    // The next `count` bytes (fewer when the input ends).
    QByteArray bytes(int count);
    // A choice among `count` (> 0) possibilities.
    int choice(int count) { return byte() % count; }
    bool flag() { return byte() & 1; }

    // The bytes not taken yet.
    QByteArray rest() const;
    // ... as a Windows-1251 text, the form of the program's own text files.
    QString restAnsi() const;
    // ... as UTF-8 (clipboard texts, stored XML fragments).
    QString restUtf8() const;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// An asker that answers every question from bytes of the input (Yes, No,
// Cancel or OK by the next byte, round and round) and installs itself for its
// lifetime.
class InputAsker final : public Asker {
public:
    explicit InputAsker(QByteArray answers);
    ~InputAsker() override;
    int ask(const QString& text, int style, const QString& title) override;

private:
    QByteArray m_answers;
    qsizetype m_next = 0;
    Asker* m_previous = nullptr;
};

// A property of a harness does not hold: prints what and aborts, so that the
// fuzzer keeps the input as a crash.
[[noreturn]] void Fail(const char* what, const QString& detail = QString());

}  // namespace fuzz
