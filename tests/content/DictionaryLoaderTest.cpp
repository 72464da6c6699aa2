/*
 * Checks a loader that reads a dictionary in a worker and hands the finished word set to the
 * caller. A reading is started at once or put off until Begin; Finish waits for the result, while
 * TakeIfReady asks for it without waiting. Pending holds from the start, or the putting off, until
 * the result or its error has been delivered, and a result is handed over once.
 */
#include "content/DictionaryLoader.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class DictionaryLoaderTest : public testing::Test {
protected:
    // Declared before the loader and therefore destroyed after it, so the directory outlives the
    // loader that reads from it.
    TempDir dir;
    DictionaryLoader loader;
    WordSet words;
};

TEST_F(DictionaryLoaderTest, HandsOverTheFinishedSetOnce) {
    dir.Write("wordlists/en.json", R"({"wordsarray": ["CAT", "DOG", "BIRD"]})");
    EXPECT_FALSE(loader.Pending());
    loader.Start(TextResources(dir.path), "en");
    EXPECT_TRUE(loader.Pending());
    loader.Finish(words);
    EXPECT_FALSE(loader.Pending());
    EXPECT_EQ(words.Size(), 3u);
    EXPECT_TRUE(words.Contains("BIRD"));
    // Emptied by hand so that a second handover of the same set would show in the last check.
    words = WordSet();
    EXPECT_FALSE(loader.TakeIfReady(words)) << "nothing left to hand over";
    loader.Finish(words);
    EXPECT_TRUE(words.Empty());
}

TEST_F(DictionaryLoaderTest, TakeIfReadyHandsOverWhenTheWorkerIsDone) {
    dir.Write("wordlists/de.json", R"({"wordsarray": ["HAUS"]})");
    loader.Start(TextResources(dir.path), "de");
    bool taken = false;
    // The worker is not waited on here: the set arrives while the caller keeps asking.
    while (!taken) {
        taken = loader.TakeIfReady(words);
    }
    EXPECT_TRUE(words.Contains("HAUS"));
    EXPECT_FALSE(loader.Pending());
}

TEST_F(DictionaryLoaderTest, AReadingPutOffBeginsWhenAskedOrWhenTheSetIsNeeded) {
    dir.Write("wordlists/es.json", R"({"wordsarray": ["GATO"]})");
    loader.StartLater(TextResources(dir.path), "es");
    EXPECT_TRUE(loader.Pending());
    // Asking does not start a reading that was put off, and pending does not mean that the file
    // has been opened.
    EXPECT_FALSE(loader.TakeIfReady(words));
    // The file is read only after Begin: its new contents are what arrives.
    dir.Write("wordlists/es.json", R"({"wordsarray": ["PERRO", "CASA"]})");
    loader.Begin();
    loader.Finish(words);
    EXPECT_EQ(words.Size(), 2u);
    EXPECT_TRUE(words.Contains("PERRO"));
    EXPECT_FALSE(loader.Pending());

    loader.StartLater(TextResources(dir.path), "es");
    WordSet needed;
    loader.Finish(needed); // a word judged before Begin still finds its dictionary
    EXPECT_TRUE(needed.Contains("CASA"));
}

TEST_F(DictionaryLoaderTest, TheWorkersErrorReachesTheCallerNamingTheFile) {
    struct Case {
        const char* what;
        const char* text; // null: no file
    };
    const Case cases[] = {{"missing", nullptr}, {"invalid", R"({"wordsarray": ["CAT",)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir root;
        if (c.text) {
            root.Write("wordlists/fr.json", c.text);
        }
        // The same loader serves both cases, so a failed reading must leave it ready for another
        // start.
        loader.Start(TextResources(root.path), "fr");
        try {
            loader.Finish(words);
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find("fr.json"), std::string::npos) << error.what();
        }
        EXPECT_FALSE(loader.Pending());
        EXPECT_TRUE(words.Empty());
    }
}

TEST_F(DictionaryLoaderTest, ALanguageWithoutADictionaryIsLoggedAndLeavesTheSetEmpty) {
    LogCapture log;
    // A language without a dictionary is no error, unlike the missing file above: Finish returns
    // normally and one log line tells of it.
    loader.Start(TextResources(dir.path), "xx");
    loader.Finish(words);
    EXPECT_TRUE(words.Empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "no dictionary for language \"xx\"");
}

TEST_F(DictionaryLoaderTest, DestroyingOrRestartingWhileTheWorkerRunsIsSafe) {
    dir.Write("wordlists/en.json", R"({"wordsarray": ["ONE"]})");
    dir.Write("wordlists/nl.json", R"({"wordsarray": ["TWEE"]})");
    {
        // Goes out of scope with its reading possibly still running, and without a call to Finish.
        DictionaryLoader dropped;
        dropped.Start(TextResources(dir.path), "en");
    }
    loader.Start(TextResources(dir.path), "en");
    // The second start replaces the first, whose result must not reach words whichever worker ends
    // first.
    loader.Start(TextResources(dir.path), "nl");
    loader.Finish(words);
    EXPECT_TRUE(words.Contains("TWEE"));
    EXPECT_FALSE(words.Contains("ONE"));
}

} // namespace
