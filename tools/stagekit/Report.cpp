/*
 * Rates stages on several threads and turns the ratings into a feature table, a list of the
 * weakest stages, a curve picture and a text summary. writeReport drives it: it loads the stages,
 * makes sure the output folder takes files, rates everything with rateAll, and hands the resulting
 * RatedStage list to the functions that format it. Those functions only read that list, so their
 * order is free once the rating is done. A stage that cannot be rated stays in the list with its
 * error text and is still reported, while other failures end the run with an exception.
 */
#include "Report.h"

#include "CurvePlot.h"
#include "StageSource.h"
#include "engine/core/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace stagekit {

namespace {

// Takes its own copy because nth_element reorders the values. An empty list gives 0. With an even
// count, the lower middle value is the largest of those left in front of the upper one: for 4, 1,
// 3, 2 the upper is 3, the largest before it is 2, and the result is 2.5.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
    if (values.size() % 2 == 1) {
        return values[mid];
    }
    const double upper = values[mid];
    return (upper + *std::max_element(values.begin(), values.begin() + static_cast<long>(mid))) / 2;
}

std::string sizeOf(const StageData::Stage& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

std::string joined(const std::vector<std::string>& texts, const char* separator) {
    std::string out;
    for (size_t k = 0; k < texts.size(); ++k) {
        out += (k ? separator : "") + texts[k];
    }
    return out;
}

// Text past 511 characters is cut to fit the buffer. The values reach snprintf unchecked, so each
// must match its conversion in the pattern, and a std::string has to be passed as c_str().
std::string format(const char* pattern, auto... values) {
    char buf[512];
    std::snprintf(buf, sizeof buf, pattern, values...);
    return buf;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    if (!floe::FileUtils::writeFileAtomically(path.string(), text)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Found out before the stages are rated, which takes minutes on the whole game: a folder that
// cannot take the files would otherwise waste them.
void prepareOutput(const std::filesystem::path& out) {
    // With the error code, a folder that cannot be created is reported below in the report's own
    // words. A folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec || !std::filesystem::is_directory(out)) {
        throw std::runtime_error("cannot write the report into " + out.string() + ": " +
                                 (ec ? ec.message() : "not a folder"));
    }
    // An existing folder may still refuse new files, so a small file is written through the same
    // call the text files use later.
    const auto probe = out / ".stagekit-report-probe";
    if (!floe::FileUtils::writeFileAtomically(probe.string(), "")) {
        throw std::runtime_error("cannot write the report into " + out.string() +
                                 ": the folder takes no files");
    }
    // The error code is ignored here: a probe file that cannot be removed does not stop the
    // report.
    std::filesystem::remove(probe, ec);
}

std::vector<CurvePoint> curveOf(const std::vector<RatedStage>& rated) {
    std::vector<CurvePoint> points;
    for (const auto& r : rated) {
        points.push_back(
            {r.stage.sectionId, r.stage.stageNo, r.stage.width, r.stage.height, r.features.rating});
    }
    return points;
}

} // namespace

// Returns one entry per stage, at the same index as in `stages`, whichever thread rated it and in
// whatever order they finished.
std::vector<RatedStage> rateAll(const std::vector<StageDef>& stages, const RateOptions& options, int jobs) {
    std::vector<RatedStage> rated(stages.size());
    // Hands each index to exactly one thread, so the threads write to different elements of
    // `rated` and need no lock there. Taking the next index when free also evens out the load when
    // some stages take much longer than others.
    std::atomic<size_t> next{0};
    std::mutex failing;
    std::exception_ptr failure;
    const auto work = [&] {
        for (size_t k = next++; k < stages.size(); k = next++) {
            rated[k].stage = stages[k].stage;
            try {
                rated[k].features = rateStage(stages[k], options);
            } catch (const std::invalid_argument& e) {
                // An invalid_argument counts against this stage alone: its message is kept for
                // reasonsAgainst, the move limit is filled in from the stage, and the thread goes
                // on with the next one.
                rated[k].features.moveLimit = stages[k].stage.moveLimit;
                rated[k].error = e.what();
            } catch (...) {
                // An exception leaving a thread's function would terminate the program, so it is
                // stored for the calling thread. Only the first one is kept.
                const std::lock_guard lock(failing);
                failure = failure ? failure : std::current_exception();
                // Moves the counter past the end, so the other threads finish the stage they are
                // on and then stop.
                next = stages.size();
            }
        }
    };
    std::vector<std::thread> helpers;
    // At least one thread and no more than there are stages. The inner max keeps the upper bound
    // at 1 for an empty list, since clamp needs a lower bound that does not exceed the upper.
    const int threads = std::clamp(jobs, 1, std::max(1, static_cast<int>(stages.size())));
    // Starts at 1 because the calling thread does a share of the work itself.
    for (int t = 1; t < threads; ++t) {
        helpers.emplace_back(work);
    }
    work();
    for (auto& t : helpers) {
        t.join();
    }
    // Read without the lock, which is fine only after the joins above.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return rated;
}

// A rating error hides everything else, since the features were then not worked out. The missing
// solution is named only when weaknesses() found nothing to say, so an unsolvable stage never
// comes back without a reason.
std::vector<std::string> reasonsAgainst(const RatedStage& rated) {
    if (!rated.error.empty()) {
        return {"cannot be rated: " + rated.error};
    }
    std::vector<std::string> reasons = weaknesses(rated.features);
    if (!rated.features.solvable && reasons.empty()) {
        reasons.push_back("no solution within " + std::to_string(rated.features.states) + " states");
    }
    return reasons;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside it: a "b" becomes "a ""b""".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string featuresCsv(const std::vector<RatedStage>& rated) {
    std::vector<std::string> header = {"stage", "section", "stage_no", "size"};
    for (const auto& name : featureNames()) {
        header.push_back(name);
    }
    header.push_back("weaknesses");
    const auto line = [](const std::vector<std::string>& fields) {
        std::string out;
        for (size_t k = 0; k < fields.size(); ++k) {
            out += (k ? "," : "") + csvField(fields[k]);
        }
        return out + "\n";
    };
    std::string csv = line(header);
    for (const auto& r : rated) {
        std::vector<std::string> row = {std::to_string(r.stage.stageId), std::to_string(r.stage.sectionId),
                                        std::to_string(r.stage.stageNo), sizeOf(r.stage)};
        // The values have no names of their own here, so featureValues must give them in the order
        // and number of featureNames, or the columns shift against the header.
        for (const auto& value : featureValues(r.features)) {
            row.push_back(value);
        }
        row.push_back(joined(reasonsAgainst(r), ", "));
        csv += line(row);
    }
    return csv;
}

// Compares each stage with the median of its own section and board size, so that early small
// boards are not listed just for being easy. With ratings 40, 50 and 70 in a band, the median is
// 50 and the shortfalls are -10, 0 and 20; the lowest come first. Equal shortfalls keep the input
// order, and `index` points into `rated` as it was passed.
std::vector<WeakStage> weakestStages(const std::vector<RatedStage>& rated, size_t count) {
    std::map<std::tuple<int, int, int>, std::vector<double>> bands;
    const auto bandOf = [](const StageData::Stage& s) { return std::tuple(s.sectionId, s.width, s.height); };
    for (const auto& r : rated) {
        bands[bandOf(r.stage)].push_back(r.features.rating);
    }
    std::map<std::tuple<int, int, int>, double> medians;
    for (const auto& [band, ratings] : bands) {
        medians[band] = median(ratings);
    }
    std::vector<WeakStage> all;
    for (size_t k = 0; k < rated.size(); ++k) {
        const double m = medians[bandOf(rated[k].stage)];
        all.push_back({k, m, rated[k].features.rating - m});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const WeakStage& a, const WeakStage& b) { return a.shortfall < b.shortfall; });
    all.resize(std::min(count, all.size()));
    return all;
}

std::string flaggedText(const std::vector<RatedStage>& rated) {
    std::string text = "# The ten weakest stages: those whose rating falls furthest below the median rating\n"
                       "# of their section's stages of the same board size.\n";
    for (const WeakStage& w : weakestStages(rated, 10)) {
        const RatedStage& r = rated[w.index];
        const auto reasons = reasonsAgainst(r);
        text +=
            format("stage %d (section %d, %s): rating %.1f, %+.1f against the median %.1f: ", r.stage.stageId,
                   r.stage.sectionId, sizeOf(r.stage).c_str(), r.features.rating, w.shortfall, w.bandMedian);
        text += reasons.empty() ? "nothing in particular" : joined(reasons, "; ");
        text += "\n";
    }
    return text;
}

// One row per section in ascending order, and a row over all stages when there is more than one
// section. The rows work on pointers into `rated`, which must not change meanwhile.
std::string sectionSummary(const std::vector<RatedStage>& rated) {
    std::string text = "section  stages  rating median    min    max  greedy median  idle pieces  greedy "
                       "clears from 16\n";
    const auto row = [&](const std::string& name, const std::vector<const RatedStage*>& list) {
        std::vector<double> ratings, greedy;
        int pieces = 0, idle = 0, late = 0, lateCleared = 0;
        for (const RatedStage* r : list) {
            ratings.push_back(r->features.rating);
            greedy.push_back(r->features.greedyClear);
            pieces += r->features.pieces;
            idle += r->features.idlePieces;
            // The same place from which stageTheme asks for stages that the greedy player cannot
            // clear.
            if (r->stage.stageNo >= 16) {
                ++late;
                lateCleared += r->features.greedyClear > 0 ? 1 : 0;
            }
        }
        // min_element on an empty list gives the end iterator, which must not be dereferenced.
        const double lowest = ratings.empty() ? 0 : *std::min_element(ratings.begin(), ratings.end());
        const double highest = ratings.empty() ? 0 : *std::max_element(ratings.begin(), ratings.end());
        // The idle share is taken over all pieces together, not averaged by stage: 1 idle of 4 and
        // 3 idle of 16 make 4 of 20, or 20%. Without pieces it is 0.
        text += format("%7s  %6zu  %13.1f  %5.1f  %5.1f  %12.0f%%  %10.0f%%  %8d of %d\n", name.c_str(),
                       list.size(), median(ratings), lowest, highest, 100 * median(greedy),
                       pieces ? 100.0 * idle / pieces : 0.0, lateCleared, late);
    };
    std::map<int, std::vector<const RatedStage*>> bySection;
    std::vector<const RatedStage*> all;
    for (const auto& r : rated) {
        bySection[r.stage.sectionId].push_back(&r);
        all.push_back(&r);
    }
    for (const auto& [section, list] : bySection) {
        row(std::to_string(section), list);
    }
    if (bySection.size() > 1) {
        row("all", all);
    }
    return text;
}

std::string ratingCarriers(const std::vector<RatedStage>& rated) {
    // Per term: its mean points, and its spread (standard deviation) over the stages, which is what
    // tells the stages apart; a term every stage gets in full carries the level, not the curve.
    std::vector<std::string> names;
    std::vector<std::vector<double>> points;
    for (const auto& r : rated) {
        const auto terms = ratingTerms(r.features);
        for (size_t k = 0; k < terms.size(); ++k) {
            // Terms are matched by position, and a row takes its name from the first stage that
            // reaches it, so ratingTerms has to list them in the same order for every stage. A row
            // is created just before its first value goes in, so the divisions below never meet an
            // empty one.
            if (names.size() <= k) {
                names.push_back(terms[k].name);
                points.emplace_back();
            }
            points[k].push_back(terms[k].points);
        }
    }
    std::string text = "term                        mean points  spread\n";
    for (size_t k = 0; k < names.size(); ++k) {
        double sum = 0, squares = 0;
        for (double p : points[k]) {
            sum += p;
        }
        const double mean = sum / static_cast<double>(points[k].size());
        for (double p : points[k]) {
            squares += (p - mean) * (p - mean);
        }
        // The spread divides by the full count: points 2, 4 and 6 have mean 4 and squares adding
        // up to 8, so it is the root of 8/3, about 1.6.
        text += format("%-26s  %11.1f  %6.1f\n", names[k].c_str(), mean,
                       std::sqrt(squares / static_cast<double>(points[k].size())));
    }
    return text;
}

// Writes the files and returns the summary as text, leaving it to the caller to show it. Both sets
// of stages are loaded before the output folder is touched, so a failed load creates nothing.
std::string writeReport(const ReportOptions& options) {
    const auto log = [&](const std::string& text) {
        if (options.log) {
            options.log(text);
        }
    };
    const std::vector<StageDef> stages = loadStages(options.assets);
    const std::vector<StageDef> others =
        options.compare.empty() ? std::vector<StageDef>{} : loadStages(options.compare);
    const std::filesystem::path out(options.out);
    prepareOutput(out);

    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<RatedStage> rated = rateAll(stages, options.rate, options.jobs);
    // Without a folder to compare with, this list is empty and the curve is drawn with no second
    // set of points.
    const std::vector<RatedStage> compared = rateAll(others, options.rate, options.jobs);
    log(format("rated %zu stages in %.1f s with %d jobs", stages.size() + others.size(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
               std::max(1, options.jobs)));

    writeText(out / "features.csv", featuresCsv(rated));
    writeText(out / "flagged.txt", flaggedText(rated));
    drawCurve(curveOf(rated), curveOf(compared), options.compare,
              (std::filesystem::path(options.assets) / "fonts").string(), (out / "curve.png").string());
    log("wrote features.csv, flagged.txt and curve.png into " + out.string());

    std::string summary = sectionSummary(rated) + "\nwhat carries the rating:\n" + ratingCarriers(rated);
    if (!options.compare.empty()) {
        summary += "\ncompared with " + options.compare + ":\n" + sectionSummary(compared);
    }
    return summary;
}

} // namespace stagekit
