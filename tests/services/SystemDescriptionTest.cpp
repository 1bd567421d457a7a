/*
 * Checks how SystemDescription turns the packed system version and the processor code into text,
 * and how GetSystem and GetCPU fall back to the written version or the processor name when the
 * packed answer cannot hold them. The answers come from the scripted service installed by the
 * fixture; the last test runs without it against the real system.
 */
#include "SystemDescription.h"

#include "ServicesFixture.h"

#include <QRegularExpression>

TEST(SystemDescription, VersionTextFromTheSystemAnswer)
{
    const struct
    {
        int response;
        const char *text;
    } cases[] = {{0x1039, "10.3.9"}, {0x1049, "10.4.9"}, {0x1058, "10.5.8"}, {0x1250, "12.5.0"}, {0x50, "0.5.0"}};
    // The leading hex digits are read as written, and each lower digit is one part: 0x1049 gives
    // 10.4.9, and 0x50 gives 0.5.0.
    for (const auto &c : cases)
        EXPECT_EQ(SystemDescription::VersionText(c.response), c.text);
}

TEST(SystemDescription, ProcessorTable)
{
    const struct
    {
        int code;
        const char *name;
    } cases[] = {
        {0, "68000"},          {1, "68010"},          {2, "68020"},         {3, "68030"},
        {4, "68040"},          {0x101, "PowerPC 601"}, {0x103, "PowerPC 603"}, {0x104, "PowerPC 604"},
        {0x106, "PowerPC 603e"}, {0x107, "PowerPC 603ev"}, {0x108, "G3"},   {0x109, "PowerPC 604e"},
        {0x10A, "PowerPC 604ev"}, {0x10C, "G4"},
        {5, "unknown"},        {12, "unknown"},       {0x102, "unknown"},   {0x105, "unknown"},
        {0x10B, "unknown"},    {0x10D, "unknown"},    {-1, "unknown"},      {0x7fffffff, "unknown"},
    };
    // Only the listed codes have names; gaps between them, negative codes and very large codes all
    // give unknown.
    for (const auto &c : cases)
        EXPECT_EQ(SystemDescription::typeOfCPU(c.code), c.name) << c.code;
}

class SystemQueries : public ServicesFixture
{
};

TEST_F(SystemQueries, AnswersOfTheSystemAndTheirAbsence)
{
    // Answers are keyed by selector: sysv holds the packed version and cput the processor code.
    dialogs->GestaltAnswers = {{"sysv", 0x1049}, {"cput", 0x10C}};
    EXPECT_EQ(SystemDescription::GetSystem(), "10.4.9");
    EXPECT_EQ(SystemDescription::GetCPU(), "G4");

    // A part above 9 does not fit the packed answer: the version as the system writes it.
    const struct {
        int packed;
        const char *written, *description;
    } versions[] = {
        {0x1290, "12.11", "12.11"}, {0x1290, "12.9", "12.9.0"}, {0x1299, "12.10.10", "12.10.10"},
        {0x1250, "", "12.5.0"},     {0x1300, "13", "13.0.0"},  {0x1099, "10.9.12", "10.9.12"},
    };
    // 0x1290 is the same for 12.11 and 12.9, so the written text decides. It is used as it is when
    // a part exceeds 9; otherwise the version is padded to three parts. Empty written text keeps
    // the packed reading.
    for (const auto &v : versions) {
        SCOPED_TRACE(v.written);
        dialogs->GestaltAnswers = {{"sysv", v.packed}};
        dialogs->SystemVersionAnswer = v.written;
        EXPECT_EQ(SystemDescription::GetSystem(), v.description);
    }

    // A processor of the old table keeps its name; any other is named as the system names it.
    const struct {
        int code;
        const char *named, *description;
    } processors[] = {
        {0x10C, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "G4"},
        {-1, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"},
        {-1, "aarch64", "aarch64"},
        {-1, "", "unknown"},
    };
    // A code outside the table uses the processor name, and an empty name gives unknown.
    for (const auto &p : processors) {
        SCOPED_TRACE(p.named);
        dialogs->GestaltAnswers = {{"cput", p.code}};
        dialogs->ProcessorNameAnswer = p.named;
        EXPECT_EQ(SystemDescription::GetCPU(), p.description);
    }

    // With no answers, both queries return empty text rather than unknown.
    dialogs->GestaltAnswers.clear();
    EXPECT_EQ(SystemDescription::GetSystem(), "");
    EXPECT_EQ(SystemDescription::GetCPU(), "");
}

TEST(SystemDescriptionOnThisSystem, VersionHasThreeParts)
{
    // With no scripted service, the real system answers.
    SetDialogService(nullptr);
    // Three parts of one digit after the first, or the system's own text when a part has more.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d\\.\\d$|^\\d+(\\.\\d+)*\\.\\d\\d+(\\.\\d+)*$")
                    .match(SystemDescription::GetSystem())
                    .hasMatch())
        << SystemDescription::GetSystem().toStdString();
}
