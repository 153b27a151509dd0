/*
 * Pins down the value format that DataReader reads and DataWriter writes. A text is quoted, with
 * any inner quote doubled and any inner line ends kept. A number stands bare and must fit in a
 * signed 16-bit value. Each value ends with CR LF, though a bare LF is also accepted when reading.
 * A value with a missing end or the wrong shape reads as nullopt.
 */
#include "store/data_file.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(ReadText, ReadsOneValueOrFails)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> expected;
    } cases[] = {
        {"plain", "\"Moose River\"\r\n", "Moose River"},
        {"blanks kept", "\"  A  \"\r\n", "  A  "},
        {"empty", "\"\"\r\n", ""},
        {"bare empty line", "\r\n", ""},
        {"spans lines", "\"Line one\r\nLine two\"\r\n", "Line one\r\nLine two"},
        {"doubled quote", "\"He said \"\"go\"\"\"\r\n", "He said \"go\""},
        {"last line cut before its line end", "\"x\"", std::nullopt},
        {"last line cut between CR and LF", "\"x\"\r", std::nullopt},
        {"bare LF", "\"x\"\n", "x"},
        {"no closing quote", "\"cut sh", std::nullopt},
        {"bare number", "17\r\n", std::nullopt},
        {"text after quote", "\"a\"b\r\n", std::nullopt},
        {"end of file", "", std::nullopt},
    };
    // A fresh reader for each case, so each byte string is read as the first value of its own
    // file.
    for (const auto& c : cases) {
        DataReader reader(c.bytes);
        EXPECT_EQ(reader.readText(), c.expected) << c.name;
    }
}

// A number needs its full line end, so "306" and "3060\r" fail. Values outside -32768..32767,
// quoted digits and inner blanks fail as well.
TEST(ReadNumber, AcceptsSigned16BitDecimalsOnly)
{
    struct Case {
        std::string bytes;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {"0\r\n", 0},
        {"3060\r\n", 3060},
        {"306", std::nullopt}, // "3060\r\n" cut short
        {"3060\r", std::nullopt},
        {"-5\r\n", -5},
        {"32767\r\n", 32767},
        {"-32768\r\n", -32768},
        {"32768\r\n", std::nullopt},
        {"-32769\r\n", std::nullopt},
        {"abc\r\n", std::nullopt},
        {"\"17\"\r\n", std::nullopt},
        {"\r\n", std::nullopt},
        {"1 2\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        DataReader reader(c.bytes);
        EXPECT_EQ(reader.readNumber(), c.expected) << c.bytes;
    }
}

TEST(DataReader, ReadsValuesInOrderToTheEnd)
{
    DataReader reader("\"a\"\r\n12\r\n\"b\r\nc\"\r\n");
    EXPECT_EQ(reader.readText(), "a");
    // A failed readText leaves the number line unread, so readNumber still gets 12 from it.
    EXPECT_FALSE(reader.readText()) << "a number line is not a text";
    EXPECT_EQ(reader.readNumber(), 12);
    EXPECT_EQ(reader.readText(), "b\r\nc");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.readText());
}

// text quotes every value, even an empty one, and doubles inner quotes. textOrBlank writes an
// empty string as a bare line end, and numbers are written bare.
TEST(DataWriter, WritesTheRecordConvention)
{
    DataWriter out;
    out.text("  Wolf Lake Falls ");
    out.text("");
    out.number(-12);
    out.text("say \"hi\"");
    out.textOrBlank("");
    out.textOrBlank("H1Win ");
    EXPECT_EQ(out.bytes(), "\"  Wolf Lake Falls \"\r\n\"\"\r\n-12\r\n\"say \"\"hi\"\"\"\r\n\r\n\"H1Win \"\r\n");
}

// Texts full of quotes and line breaks, including ones that look like the end of a value, must
// read back byte for byte.
TEST(DataWriter, ReadsBackWhatItWrote)
{
    const std::string texts[] = {"", " lead and trail ", "two\r\nlines", "\"quoted\"", "\"\"",
        "line feeds\nonly\n", "\r\n", "a quote\"\r\n\"at a break\"\r\n\r\n", "\"\r\n"};
    DataWriter out;
    for (const auto& t : texts)
        out.text(t);
    DataReader reader(out.bytes());
    for (const auto& t : texts)
        EXPECT_EQ(reader.readText(), t);
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
} // namespace tf
