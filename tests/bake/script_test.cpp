/*
 * Compiles small scene scripts and checks the generated table text, or the line number at the
 * start of the error message.
 */
#include "bake/script/script.hpp"

#include <gtest/gtest.h>

namespace mossbay::bake {
namespace {

// The portrait is declared after the scenes so that their line numbers do not shift.
std::string compile(const std::string& scenes) {
    return compile_script(parse_source(scenes + "\nportrait father left\n", "play.txt"));
}

TEST(ScriptCompiler, TellsTheCompilerWhereEachPageWasWritten) {
    const std::string table = compile("scene detdia\n\npage father across camera=player\n  一\n  \"二\"");
    EXPECT_NE(table.find("#line 3 \"play.txt\"\n{.camera = Kind::playerpar, .portrait = "
                         "Portrait{spr_portrait_father, 288, 32, true}, .text = \"一#\\\"二\\\"\"},"),
              std::string::npos)
        << table;
}

TEST(ScriptCompiler, NamesTheLineOfAMistake) {
    // 34 of these characters still fit on a line; the first mistake below adds a 35th.
    std::string full_line;
    for (int i = 0; i < 34; ++i) full_line += "字";
    EXPECT_NO_THROW(compile("scene a\npage father\n " + full_line));

    const std::pair<std::string, int> mistakes[] = {
        {"scene a\npage father\n " + full_line + "。", 3},
        {"scene a\npage father\n 一\n 二\n 三\n 四", 6},
        {"scene a\npage father\n 一#二", 3},
        {"scene a\npage father", 2},
        {"scene a\npage uncle\n 一", 2},
        {"scene a\npage father rde\n 一", 2},
        {"scene a\npage father y=low\n 一", 2},
        {"scene a\nbeat\n 一", 3},
        {"scene a\n 一", 2},
        {"scene a", 1},
        {"scene a\nbeat\nscene a\nbeat", 3},
        {"page father\n 一", 1},
        {"portrait uncle middle", 1},
    };
    for (const auto& [text, line] : mistakes) {
        try {
            compile(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("play.txt:" + std::to_string(line) + ":"))
                << text << "\n"
                << error.what();
        }
    }
}

}  // namespace
}  // namespace mossbay::bake
