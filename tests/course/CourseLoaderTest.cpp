/*
 * Tests LoadCourse and its helpers by feeding it course text in code page 932 with CR LF endings.
 * Each test checks the resulting level, band, word and sense tree, the messages passed to the
 * callback, and any error. Course encodes the lines, Header and Sense build tab-separated header
 * and sense rows, and Load collects the result together with every reported message. The cases
 * cover grouping by id, padding and cutting of fields, byte limits on names, lone CR or LF
 * endings, the eight-level cap, loading ahead and RecountBand tallies.
 */
#include "CourseLoader.h"
#include "Cp932.h"

#include <gtest/gtest.h>

namespace {

// Builds course text the way the program embeds it: code page 932, CR LF.
QByteArray Course(std::initializer_list<QString> lines)
{
    QByteArray bytes;
    // Every line gets CR LF, the last one included.
    for (const QString &line : lines)
        bytes += ToCp932(line) + "\r\n";
    return bytes;
}

QString Header(const QString &level, const QString &band)
{
    // Level, a tab, band, then ten more tabs, so a header row has twelve fields like a sense row.
    return level + u'\t' + band + QString(10, u'\t');
}

// A sense line with all twelve fields; the example drives the typing text.
QString Sense(const QString &id, const QString &id2, const QString &word, const QString &part = QStringLiteral("動詞"),
              const QString &meaning = QStringLiteral("意味"),
              const QString &example = QStringLiteral("[I ]S[go.]V"))
{
    // Twelve columns in a fixed order: index 3 is the word, 4 the part of speech, 5 the meaning, 9
    // the example and 10 and 11 the translations. The vendor-character test shows that index 8 is
    // read as Etc3.
    return QStringList{QStringLiteral("1"), id, id2, word, part, meaning, QStringLiteral("go - went - gone"),
                       QStringLiteral("<ア1>"), QStringLiteral("[b]x[/b]"), example, QStringLiteral("私は/行く。"),
                       QStringLiteral("私は行く。")}
        .join(u'\t');
}

struct Loaded {
    TCourseLoadResult Result;
    QStringList Messages;
};

Loaded Load(std::initializer_list<QString> lines)
{
    Loaded loaded;
    // The lambda captures loaded by reference, so each message lands in the object that is
    // returned, in the order reported.
    loaded.Result = LoadCourse(Course(lines), [&](const QString &m) { loaded.Messages << m; });
    return loaded;
}

TEST(CourseLoader, FillsEverySenseFieldFromItsColumn)
{
    const Loaded l = Load({
        QStringLiteral("; a comment line is skipped"),
        QString(),
        Header(QStringLiteral("#Level 2 "), QStringLiteral(" Band A ")),
        QStringLiteral("499\t000348\t\t receive \t動詞\t[s]を[/s]受け取る\t\t\t\t"
                       "[I ]S[received ]V[a present ]O[from Linda ]M[this morning.]M\t"
                       "私は受け取った/プレゼントを/Lindaから/今朝。\t今朝、リンダからのプレゼントを受け取った。"),
    });
    // The comment line and the empty line are skipped. "#Level 2 " and " Band A " come back
    // trimmed as "Level 2" and "Band A".
    ASSERT_TRUE(l.Result.Ok()) << l.Result.Error.toStdString();
    ASSERT_EQ(l.Result.Data.size(), LevelCount);
    // A named first header fills index 1. Index 0 takes only a first level with an empty name, as
    // AnEmptyFirstLevelNameGoesIntoTheInitialLevel shows.
    const TLevelData &level = l.Result.Data[1];
    EXPECT_EQ(ShortNameText(level.LevelName), QStringLiteral("Level 2"));
    ASSERT_EQ(level.Item.size(), 1);
    EXPECT_EQ(ShortNameText(level.Item[0].BandName), QStringLiteral("Band A"));
    ASSERT_EQ(level.Item[0].Item.size(), 1);
    const TBandDataItem &word = level.Item[0].Item[0];
    // "000348" reads as 348 because leading zeros do not matter. The word " receive " is trimmed.
    EXPECT_EQ(word.Id, 348);
    EXPECT_EQ(word.Word, QByteArray("receive"));
    ASSERT_EQ(word.Item.size(), 1);
    const TSentenceData &s = word.Item[0];
    // An empty sense-number column reads as 0.
    EXPECT_EQ(s.Id2, 0);
    EXPECT_EQ(s.Part, posVerb);
    EXPECT_EQ(s.Meaning, QStringLiteral("[s]を[/s]受け取る"));
    // Sentence is the example with the brackets and their role letters removed, and the text
    // inside each pair is joined, giving 45 bytes.
    EXPECT_EQ(s.Sentence, QByteArray("I received a present from Linda this morning."));
    EXPECT_EQ(s.Sentence.size(), 45);
    EXPECT_EQ(s.Example, QStringLiteral("[I ]S[received ]V[a present ]O[from Linda ]M[this morning.]M"));
    EXPECT_EQ(s.Translation1, QStringLiteral("私は受け取った/プレゼントを/Lindaから/今朝。"));
    EXPECT_EQ(s.Translation2, QStringLiteral("今朝、リンダからのプレゼントを受け取った。"));
    EXPECT_TRUE(s.Etc1.isEmpty() && s.Etc2.isEmpty() && s.Etc3.isEmpty());
    EXPECT_TRUE(l.Messages.isEmpty());
    // Results start cleared.
    EXPECT_EQ(level.Item[0].CheckCount + level.Item[0].KnownCount + level.Item[0].UnknownCount, 0);
}

TEST(CourseLoader, GroupsConsecutiveLinesOfOneIdIntoOneWord)
{
    const Loaded l = Load({
        Header(QStringLiteral("#L"), QStringLiteral("B")),
        Sense(QStringLiteral("000349"), QStringLiteral("1"), QStringLiteral("rest")),
        Sense(QStringLiteral("349"), QStringLiteral("2 "), QStringLiteral("ignored")),
        Sense(QStringLiteral("000349"), QStringLiteral(" 3"), QStringLiteral("ignored")),
        Sense(QStringLiteral("000350"), QString(), QStringLiteral("send")),
        Sense(QStringLiteral("000349"), QStringLiteral("1"), QStringLiteral("rest again")),
    });
    ASSERT_TRUE(l.Result.Ok());
    const QList<TBandDataItem> &words = l.Result.Data[1].Item[0].Item;
    // "000349", "349" and "000349" compare equal as numbers, so the first three lines form one
    // word. Its text comes from the first line of the group, which is why the later "ignored"
    // words are dropped.
    ASSERT_EQ(words.size(), 3);
    EXPECT_EQ(words[0].Word, QByteArray("rest"));
    ASSERT_EQ(words[0].Item.size(), 3);
    EXPECT_EQ(words[0].Item[0].Id2, 1);
    EXPECT_EQ(words[0].Item[1].Id2, 0) << "a trailing blank makes the sense number no number";
    EXPECT_EQ(words[0].Item[2].Id2, 3) << "leading blanks are allowed";
    EXPECT_EQ(words[1].Item[0].Id2, 0);
    // The same id after another word opens a new word.
    EXPECT_EQ(words[2].Id, 349);
    EXPECT_EQ(words[2].Word, QByteArray("rest again"));
}

TEST(CourseLoader, ShortLinesGetEmptyTrailingFieldsAndLongLinesAreCut)
{
    QString tenFields = Sense(QStringLiteral("1"), QString(), QStringLiteral("go"));
    // Keeps fields 0 to 9, so both translations are missing and must load as empty.
    tenFields = tenFields.section(u'\t', 0, 9);
    // Two fields past the twelfth are dropped, and Translation2 still comes from column 11.
    const QString longLine = Sense(QStringLiteral("2"), QString(), QStringLiteral("come")) + QStringLiteral("\tmore\tfields");
    const Loaded l = Load({Header(QStringLiteral("#L"), QStringLiteral("B")), tenFields, longLine});
    ASSERT_TRUE(l.Result.Ok());
    const QList<TBandDataItem> &words = l.Result.Data[1].Item[0].Item;
    ASSERT_EQ(words.size(), 2);
    EXPECT_TRUE(words[0].Item[0].Translation1.isEmpty());
    EXPECT_TRUE(words[0].Item[0].Translation2.isEmpty());
    // The example column is kept, so the sentence is still derived from it.
    EXPECT_EQ(words[0].Item[0].Sentence, QByteArray("I go."));
    EXPECT_EQ(words[1].Item[0].Translation2, QStringLiteral("私は行く。"));
}

TEST(CourseLoader, KeepsIdeographicSpaceAtTheEndOfAMeaning)
{
    const Loaded l = Load({Header(QStringLiteral("#L"), QStringLiteral("B")),
                           Sense(QStringLiteral("1"), QString(), QStringLiteral("go"), QStringLiteral("動詞"),
                                 QStringLiteral("行く\u3000 "))});
    ASSERT_TRUE(l.Result.Ok());
    // The meaning ends in an ideographic space followed by an ASCII space; only the ASCII space is
    // trimmed.
    EXPECT_EQ(l.Result.Data[1].Item[0].Item[0].Item[0].Meaning, QStringLiteral("行く\u3000"));
}

TEST(CourseLoader, ACourseLoadedAheadKeepsWhatWasReportedInOrderAndLoadsTheSameTree)
{
    const std::initializer_list<QString> lines = {
        Header(QStringLiteral("#L"), QStringLiteral("B")),
        Sense(QStringLiteral("1"), QString(), QStringLiteral("oh"), QStringLiteral("間投詞")),
        Sense(QStringLiteral("2"), QString(), QStringLiteral("go")),
        Sense(QStringLiteral("3"), QString(), QStringLiteral("ah"), QStringLiteral("感嘆詞")),
        QStringLiteral("#M\tB") + QString(10, u'\t'), Sense(QStringLiteral("x"), QString(), QStringLiteral("no"))};
    const Loaded here = Load(lines);
    // Both runs stop at the sense id "x" under "#M". They must give the same error, the same two
    // part-of-speech messages and the same tree built before the failure.
    const TCourseLoadedAhead ahead = LoadCourseAhead(Course(lines)).get();
    EXPECT_EQ(ahead.Messages, (QStringList{QStringLiteral("品詞エラー：間投詞"), QStringLiteral("品詞エラー：感嘆詞")}));
    EXPECT_EQ(ahead.Messages, here.Messages);
    EXPECT_FALSE(ahead.Loaded.Ok());
    EXPECT_EQ(ahead.Loaded.Error, here.Result.Error);
    ASSERT_EQ(ahead.Loaded.Data.size(), here.Result.Data.size());
    const QList<TBandDataItem> &words = ahead.Loaded.Data[1].Item[0].Item;
    ASSERT_EQ(words.size(), 3);
    // The word with an unknown part of speech stays in the tree as the third word.
    EXPECT_EQ(words[2].Word, QByteArray("ah"));
}

TEST(CourseLoader, UnknownPartOfSpeechIsReportedAndLoadingGoesOn)
{
    const Loaded l = Load({Header(QStringLiteral("#L"), QStringLiteral("B")),
                           Sense(QStringLiteral("1"), QString(), QStringLiteral("oh"), QStringLiteral("間投詞")),
                           Sense(QStringLiteral("2"), QString(), QStringLiteral("go"))});
    ASSERT_TRUE(l.Result.Ok());
    EXPECT_EQ(l.Messages, QStringList{QStringLiteral("品詞エラー：間投詞")});
    const QList<TBandDataItem> &words = l.Result.Data[1].Item[0].Item;
    ASSERT_EQ(words.size(), 2);
    // An unknown part of speech is stored as posUnknown, and the next line still loads as a verb.
    EXPECT_EQ(words[0].Item[0].Part, posUnknown);
    EXPECT_EQ(words[1].Item[0].Part, posVerb);
}

TEST(CourseLoader, HeadersOpenLevelsAndBandsByComparingOnlyTheLastLevel)
{
    const Loaded l = Load({
        Header(QStringLiteral("#Level 2"), QStringLiteral("Band A")),
        Header(QStringLiteral("#Level 2"), QStringLiteral("Band B")),
        Header(QStringLiteral("#Level 3"), QStringLiteral("Band A")),
        Header(QStringLiteral("#Level 2"), QStringLiteral("Band C")),
        Header(QStringLiteral("#Level 2"), QStringLiteral("Band C")),
    });
    ASSERT_TRUE(l.Result.Ok());
    const TDataList &d = l.Result.Data;
    // Trace: the first two headers share "Level 2", so d[1] gets bands A and B. "Level 3" opens
    // d[2]. The next "Level 2" is compared only with "Level 3", so it opens d[3], which takes both
    // "Band C" rows.
    ASSERT_EQ(d.size(), 8);
    EXPECT_TRUE(d[0].Item.isEmpty());
    EXPECT_EQ(d[1].Item.size(), 2);
    EXPECT_EQ(ShortNameText(d[2].LevelName), QStringLiteral("Level 3"));
    EXPECT_EQ(ShortNameText(d[3].LevelName), QStringLiteral("Level 2"));
    ASSERT_EQ(d[3].Item.size(), 2) << "a repeated header opens a new band even with the same band name";
    EXPECT_EQ(ShortNameText(d[3].Item[1].BandName), QStringLiteral("Band C"));
}

TEST(CourseLoader, AnEmptyFirstLevelNameGoesIntoTheInitialLevel)
{
    const Loaded l = Load({Header(QStringLiteral("#"), QStringLiteral("A")),
                           Sense(QStringLiteral("1"), QString(), QStringLiteral("go"))});
    ASSERT_TRUE(l.Result.Ok());
    // A bare "#" gives an empty level name, which fills index 0 and leaves index 1 empty.
    ASSERT_EQ(l.Result.Data[0].Item.size(), 1);
    EXPECT_EQ(l.Result.Data[0].Item[0].Item.size(), 1);
    EXPECT_TRUE(l.Result.Data[0].LevelName.isEmpty());
    EXPECT_TRUE(l.Result.Data[1].Item.isEmpty());
}

TEST(CourseLoader, ShowsOnlyTheUnnamedFirstLevelByANameOfItsOwn)
{
    const struct {
        int index;
        const char *stored;
        const char *shown;
    } cases[] = {
        {0, "", "Level 1"},
        {0, "Intro", "Intro"},
        {1, "", ""},
        {1, "Level 2", "Level 2"},
        {7, "Level 1", "Level 1"},
    };
    // Only index 0 with an empty stored name is shown as "Level 1". An empty name at index 1 stays
    // empty, and any stored name is shown as stored.
    for (const auto &c : cases)
        EXPECT_EQ(LevelNameText(c.index, QByteArray(c.stored)), QString::fromLatin1(c.shown))
            << c.index << " \"" << c.stored << '"';
}

TEST(CourseLoader, CutsLongNamesToTheirByteLimitsEvenThroughACharacter)
{
    // "A" and ten kana make 21 bytes; the cut at 20 leaves the first byte of
    // the last kana, which shows as the platform's default mark.
    const QString longLevel = QStringLiteral("Aあいうえおかきくけこ");
    // "B" and five kana make 11 bytes; the cut at 10 halves the last kana.
    const QString longBand = QStringLiteral("Bアイウエオ");
    const Loaded l = Load({Header(u'#' + longLevel, longBand), Header(u'#' + longLevel, QStringLiteral("X"))});
    ASSERT_TRUE(l.Result.Ok());
    const TDataList &d = l.Result.Data;
    // Names are stored as code-page bytes cut to 20 for a level and 10 for a band, not as
    // characters.
    EXPECT_EQ(d[1].LevelName.size(), 20);
    EXPECT_EQ(ShortNameText(d[1].LevelName), QStringLiteral("Aあいうえおかきくけ・"));
    EXPECT_EQ(d[1].Item[0].BandName.size(), 10);
    EXPECT_EQ(ShortNameText(d[1].Item[0].BandName), QStringLiteral("Bアイウエ・"));
    // The cut name never equals the whole name, so the second header opens
    // another level.
    EXPECT_EQ(d[2].Item.size(), 1);
    EXPECT_EQ(d[1].Item.size(), 1);
}

TEST(CourseLoader, ReadsAtMostFortyCharactersOfALevelName)
{
    const QString name = QString(45, u'x');
    const Loaded l = Load({Header(u'#' + name, QStringLiteral("A"))});
    // Forty-five x's still show only 20, the level-name byte limit.
    EXPECT_EQ(ShortNameText(l.Result.Data[1].LevelName), QString(20, u'x'));
}

TEST(CourseLoader, EndsLinesAtLoneCrAndLoneLfToo)
{
    QByteArray text = ToCp932(Header(QStringLiteral("#L"), QStringLiteral("B"))) + "\r";
    text += ToCp932(Sense(QStringLiteral("1"), QString(), QStringLiteral("go"))) + "\n";
    text += ToCp932(Sense(QStringLiteral("2"), QString(), QStringLiteral("come")));
    const TCourseLoadResult r = LoadCourse(text, {});
    ASSERT_TRUE(r.Ok());
    // A lone CR and a lone LF each end a line. The final line has no ending at all and still
    // loads.
    EXPECT_EQ(r.Data[1].Item[0].Item.size(), 2);
}

TEST(CourseLoader, RejectsBrokenStructureWithALineNumberedMessage)
{
    struct Case {
        const char *what;
        QList<QString> lines;
        const char16_t *message;
    };
    const Case cases[] = {
        {"id not a number",
         {Header(QStringLiteral("#L"), QStringLiteral("B")), Sense(QStringLiteral("12x"), QString(), QStringLiteral("go"))},
         u"教材データの2行目を読み込めません：単語ID「12x」は整数ではありません。"},
        {"empty id",
         {Header(QStringLiteral("#L"), QStringLiteral("B")), Sense(QString(), QString(), QStringLiteral("go"))},
         u"教材データの2行目を読み込めません：単語ID「」は整数ではありません。"},
        {"sense before any header",
         {QStringLiteral(";c"), Sense(QStringLiteral("1"), QString(), QStringLiteral("go"))},
         u"教材データの2行目を読み込めません：見出し行（#で始まる行）より前に単語の行があります。"},
    };
    for (const Case &c : cases) {
        QByteArray text;
        for (const QString &line : c.lines)
            text += ToCp932(line) + "\r\n";
        const TCourseLoadResult r = LoadCourse(text, {});
        EXPECT_FALSE(r.Ok()) << c.what;
        EXPECT_EQ(r.Error, QString::fromUtf16(c.message)) << c.what;
        // A failed load still returns LevelCount levels.
        EXPECT_EQ(r.Data.size(), LevelCount) << c.what;
    }
}

TEST(CourseLoader, KeepsOnlyEightLevels)
{
    QList<QString> lines;
    for (int i = 0; i < 10; ++i)
        lines << Header(QStringLiteral("#Level %1").arg(i), QStringLiteral("A"));
    QByteArray text;
    for (const QString &line : lines)
        text += ToCp932(line) + "\r\n";
    const TCourseLoadResult r = LoadCourse(text, {});
    ASSERT_EQ(r.Data.size(), LevelCount);
    // Trace: the first header fills index 1, so "Level 0" to "Level 6" take indexes 1 to 7, and
    // "Level 7" to "Level 9" have no slot left.
    EXPECT_EQ(ShortNameText(r.Data[7].LevelName), QStringLiteral("Level 6"));
}

TEST(CourseLoader, VendorCharactersOfTheCodePageSurviveTheRoundTrip)
{
    const QString etc3 = QStringLiteral("⇔ [b]win[/b] ～に勝つ①");
    QStringList f = Sense(QStringLiteral("1"), QString(), QStringLiteral("lose")).split(u'\t');
    f[8] = etc3;
    const Loaded l = Load({Header(QStringLiteral("#L"), QStringLiteral("B")), f.join(u'\t')});
    ASSERT_TRUE(l.Result.Ok());
    // Characters such as "～" and "①" must come back unchanged after being encoded by ToCp932 and
    // decoded by the loader.
    EXPECT_EQ(l.Result.Data[1].Item[0].Item[0].Item[0].Etc3, etc3);
}

TEST(RecountBand, CountsChecksKnownAndUnknownWords)
{
    TBandData band;
    const int judges[] = {0, 1, 2, 3, 4, 5};
    for (int j : judges) {
        TBandDataItem word;
        word.Judge = static_cast<std::uint16_t>(j);
        // Check is set for the odd judges 1, 3 and 5, which gives three checks.
        word.Check = j % 2;
        band.Item.append(word);
    }
    RecountBand(band);
    EXPECT_EQ(band.CheckCount, 3);
    EXPECT_EQ(band.KnownCount, 2);
    // Among judges 0 to 5, RecountBand must count two words as known and two as unknown.
    EXPECT_EQ(band.UnknownCount, 2);
}

} // namespace
