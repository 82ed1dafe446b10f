/*
 * Checks the address a browser records and the events it raises, whether code or the user
 * navigates. The fixture's handlers write each event, with its URL where it has one, into one
 * list, so the order can be compared as a whole. The last test attaches a recording view and needs
 * the loop to run before anything can be read from it.
 */
#include <string>
#include <vector>

#include "tests/platform/forms/forms_fixture.h"
#include "tests/platform/forms/recording_front_end.h"

namespace forms::test {
namespace {

class WebBrowserTest : public FormsTest {
protected:
  WebBrowserTest() {
    browser->SetParent(form);
    browser->OnDownloadBegin = [this](Component*) { events.push_back("begin"); };
    browser->OnNavigateComplete2 = [this](Component*, const std::string& url) { events.push_back("navigated " + url); };
    browser->OnDownloadComplete = [this](Component*) { events.push_back("downloaded"); };
    browser->OnDocumentComplete = [this](Component*, const std::string& url) { events.push_back("document " + url); };
  }

  WebBrowser* browser = form->Make<WebBrowser>("CppWebBrowser1");
  std::vector<std::string> events;
};

TEST_F(WebBrowserTest, NavigateRecordsTheTargetAndRaisesTheFourEventsInOrder) {
  EXPECT_EQ(browser->LocationURL(), "");
  browser->Navigate("https://example.org/");
  EXPECT_EQ(browser->LocationURL(), "https://example.org/");
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "navigated https://example.org/", "downloaded",
                                              "document https://example.org/"}));
}

TEST_F(WebBrowserTest, AHandlerNavigatingAgainLeavesTheEventsOfEachNavigationTheirOwnTarget) {
  // Takes the place of the fixture's handler. The inner Navigate runs through all its four events
  // before the outer one goes on, so "downloaded" and the document event of a come last. That
  // event must name a, although LocationURL already gives b.
  browser->OnNavigateComplete2 = [this](Component*, const std::string& url) {
    events.push_back("navigated " + url);
    if (url == "http://a/") browser->Navigate("http://b/");
  };
  browser->Navigate("http://a/");
  EXPECT_EQ(browser->LocationURL(), "http://b/");
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "navigated http://a/", "begin", "navigated http://b/",
                                              "downloaded", "document http://b/", "downloaded", "document http://a/"}));
}

TEST_F(WebBrowserTest, ALinkTheUserFollowsIsRecordedWithItsEventsAndReportedToTheView) {
  RecordingFrontEnd view;
  app.SetFrontEnd(&view);
  form->Show();
  // Lets the work that Show left pending run before the user navigates; the next run is for the
  // navigation.
  loop.RunPending();
  AsUser(*browser).Navigate("http://example.org/next");
  loop.RunPending();
  EXPECT_EQ(browser->LocationURL(), "http://example.org/next");
  EXPECT_EQ(events.size(), 4u);
  const std::vector<PropertySet> syncs = view.SyncsOf("CppWebBrowser1");
  // Asserted because the next line reads the first element.
  ASSERT_EQ(syncs.size(), 1u);
  EXPECT_TRUE(syncs[0].Has(Property::Url));
  // The view is a local and goes before the fixture's app does, so the app must let go of it here.
  app.SetFrontEnd(nullptr);
}

}  // namespace
}  // namespace forms::test
