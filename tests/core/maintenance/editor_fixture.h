#pragma once
// The small data directory with two more stations, loaded, and a train editor
// over it whose message boxes are recorded and answered from a script.
//
//   Arad(1) -12- Deva(2) -8- Simeria H(3) -30- Sibiu(4) -140- Brasov(5)
//   Bucuresti Nord(6) -225- Constanta(7)        (not linked to the rest)

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/maintenance/train_editor.h"
#include "fixture_builder.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor::test {

struct RecordingDialogs : EditorDialogs {
    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    std::deque<bool> answers; // the next answers; Yes when none is left
    void warn(const std::string& text) override { warnings.push_back(text); }
    bool ask(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

inline DataFixture editorFixture() {
    DataFixture f = DataFixture::small();
    f.stations.push_back(station(10006, 6, u"București Nord", "Bucuresti Nord"));
    f.stations.push_back(station(10007, 7, u"Constanța", "Constanta"));
    f.stretches.push_back(TTronson{6, 7, 6, 7, 225, 4});
    return f;
}

struct EditorFixture {
    TempDir dir;
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    RecordingDialogs dialogs;
    std::unique_ptr<TrainEditor> editor;

    explicit EditorFixture(const std::string& name, const DataFixture& files = editorFixture())
        : dir(name) {
        files.write(dir.path());
        load(dir.path(), "2026-03-04");
    }

    void load(const std::filesystem::path& folder, const char* today) {
        StartupOptions o;
        o.CaleDate = folder;
        const TDate day = *parseIsoDate(today);
        o.today = [day] { return day; };
        startup = runStartup(*data, o);
        editor = std::make_unique<TrainEditor>(*data, dialogs);
        editor->prepare(TrainListSource::Table);
    }

    TrainForm& form() { return editor->form(); }

    // A new train IR 99 from Arad to Brasov with two stops and one known message.
    void newTrain(const std::string& name = "IR 99") {
        form().trainName = name;
        dialogs.answers = {true};
        editor->chooseByName(false);
        form().routeLine = "Arad-Brasov";
        form().grid[1] = {"Arad", "7:00", "7:05"};
        form().grid[2] = {"Brasov", "10:00", "10:00"};
        form().messages = {"Circula zilnic"};
        form().dates = {dateFromYmd(2026, 1, 1), dateFromYmd(2026, 6, 30),
                        dateFromYmd(2026, 1, 1), dateFromYmd(2026, 6, 30),
                        dateFromYmd(2026, 1, 1), dateFromYmd(2026, 6, 30)};
        dialogs.warnings.clear();
        dialogs.questions.clear();
    }

    StartupReport startup;
};

} // namespace kalvinor::test
