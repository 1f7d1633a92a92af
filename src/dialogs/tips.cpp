/*
 * Turns the XML tip set into TipRecord values, orders them and finds each tip's link run. The
 * window calls ReadTips or BuiltInTips, then ShuffleTips, then StepTip for each button press. It
 * uses TipLinkRun to draw a link and TipLinkTarget to resolve a click on it. The start-up choice
 * is kept in the app settings as the string "1" or "0", where "1" means show.
 */
#include "dialogs/tips.h"

#include <QFile>

#include "app/settings_keys.h"
#include "app/utilities/xml_path.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "platform/xml_document.h"

namespace {

QString ChildText(const xml::Node& tip, const QString& path)
{
    // Only the first match counts, so a repeated child element under the same tip is ignored.
    return FindNthXmlNode(tip, path, 0).text();
}

}  // namespace

QList<TipRecord> ReadTips(const QString& xmlText)
{
    QList<TipRecord> tips;
    xml::Document doc;
    if (!doc.loadXml(xmlText))
        return tips;
    for (const xml::Node& element : doc.selectNodes(QStringLiteral("//tip"))) {
        TipRecord tip;
        tip.Text = ChildText(element, QStringLiteral("tip/Text"));
        // Any other value, including an absent element, leaves both link fields empty, and
        // TipLinkRun then gives nothing.
        if (ChildText(element, QStringLiteral("tip/HasHyperlink")) == QLatin1String("1")) {
            tip.HasHyperlink = true;
            tip.Hyperlink = ChildText(element, QStringLiteral("tip/Hyperlink"));
            tip.HyperlinkText = ChildText(element, QStringLiteral("tip/HyperlinkText"));
        }
        tips.append(tip);
    }
    return tips;
}

QList<TipRecord> BuiltInTips()
{
    QFile file(TipsText::Resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadTips(QString::fromUtf8(file.readAll()));
}

void ShuffleTips(QList<TipRecord>& tips, const std::function<double()>& random)
{
    for (qsizetype i = tips.size() - 1; i >= 1; --i) {
        const double r = std::clamp(random(), 0.0, 1.0);
        // j stays in 0..i-1 and is never i, so each pass moves tip i. With three tips and r = 0.9,
        // i = 2 gives j = int(1.8) = 1, then i = 1 gives j = 0, and no tip keeps its place.
        const qsizetype j = std::min(qsizetype(double(i) * r), i - 1);
        tips.swapItemsAt(i, j);
    }
}

int StepTip(int current, int last, bool forward)
{
    if (last < 0)
        return 0;
    if (forward)
        return current >= last ? 0 : current + 1;
    return current <= 0 ? last : current - 1;
}

std::optional<std::pair<qsizetype, qsizetype>> TipLinkRun(const TipRecord& tip)
{
    if (!tip.HasHyperlink || tip.HyperlinkText.isEmpty())
        return std::nullopt;
    const qsizetype p = tip.Text.indexOf(tip.HyperlinkText);
    if (p < 0)
        return std::nullopt;
    return std::make_pair(p, tip.HyperlinkText.size());
}

QString TipLinkTarget(const TipRecord& tip, const QString& runText)
{
    return runText == tip.HyperlinkText ? tip.Hyperlink : runText;
}

bool TipsWantedOnStart()
{
    return GetAppSetting(SettingsSection::Settings, SettingsKey::ShowOnStart, SettingsDefault::ShowOnStart)
           == QLatin1String("1");
}

void SaveTipsWantedOnStart(bool dontShowAgain)
{
    SaveAppSetting(SettingsSection::Settings, SettingsKey::ShowOnStart,
                   dontShowAgain ? QStringLiteral("0") : QStringLiteral("1"));
}
