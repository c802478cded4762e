// The test programs of the windows need one QApplication for all their tests.
#include "platform/application.h"
#include "platform/error_reports.h"
#include "platform/recording_fakes.h"
#include "platform/stage.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// What one test leaves queued stays with it: a paint failure it reported
// late never reaches the next test's boxes, and each test gets its own first
// report of a file. A test that ends the program (its Exit) ends it for itself
// only; the next test's windows must still run their modal loops.
class NothingCarriesOverToTheNextTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::processEvents();
        ForgetReportedPaintFailures();
        Application.ClearTermination();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // No test may ever wait on a real message box; those that look at boxes install their own.
    RecordingDialogs unanswered;
    SetDialogs(&unanswered);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NothingCarriesOverToTheNextTest);
    const int result = RUN_ALL_TESTS();
    DestroyStage(); // while Qt is still there
    return result;
}
