#pragma once
#include <QString>
#include <QStringList>

// Process-wide names. Other parts of the program build file and folder names
// from them and compare file headers against them; they are fixed for the
// life of the process, so they are constants, available before any window.

// The application title: the default caption of message boxes, the
// description of the registered document type.
inline const QString AppTitle = QStringLiteral("Гравион: Реконтур");
// The document extension without the dot; kept in capitals where it is
// appended to a document path, lower-cased inside the names of text files.
inline const QString DocExtension = QStringLiteral("GRT");
inline const QString DocumentsFolderName = QStringLiteral("Реестры");
inline const QString DocDefaultName = QStringLiteral("Реестр");
inline const QString WordDocsFolderName = QStringLiteral("Документы ГРТ");
inline const QString TemplatesFolderName = QStringLiteral("Шаблоны ГРТ");
// First field of the header record of documents and list files; the quotes
// belong to the value.
inline const QString DocumentTypeMarker = QStringLiteral("\"Гравион:Реконтур\"");

// Point-symbol names, in the order the grid cell parser walks them: a longer
// name listed before a shorter one it contains wins.
inline const QStringList PointMarkerNames = {
    QStringLiteral("окружн. зал. 1 мм"),    QStringLiteral("окружн. зал. 3 мм"),
    QStringLiteral("окружн. зал."),         QStringLiteral("окружн."),
    QStringLiteral("квадрат 2 мм"),         QStringLiteral("кв.зал. 2 мм"),
    QStringLiteral("квадрат 3 мм"),         QStringLiteral("кв.зал. 3 мм"),
    QStringLiteral("точка"),                QStringLiteral("станция"),
    QStringLiteral("квадрат пол."),         QStringLiteral("треуг. вверх"),
    QStringLiteral("треуг. вниз"),          QStringLiteral("треуг. 3 мм с точкой"),
    QStringLiteral("квадр. 2 мм с точкой"), QStringLiteral("окруж. 1 мм с точкой"),
    QStringLiteral("треуг. зал. вверх"),
};

// Names of the symbol tokens that symbol insertion understands, in order.
inline const QStringList SymbolTokens = {
    QStringLiteral("sqrt"), QStringLiteral("delta"), QStringLiteral("2"),
    QStringLiteral("rho"),  QStringLiteral("alpha"), QStringLiteral("beta"),
    QStringLiteral("sigma"), QStringLiteral("pi"),   QStringLiteral("summa"),
};

// A version as "major.minor.revision", each a plain decimal ("1.01.0" gives
// "1.1.0"); by default the program's own.
QString ProgramVersionText(const QString& version = QStringLiteral(REKONTUR_VERSION));
