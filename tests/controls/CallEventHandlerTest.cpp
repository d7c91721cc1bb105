/*
 * Checks that CallEventHandler lets a handler finish with its captures intact even when it clears
 * or replaces the variable it was called through, and that an empty handler is skipped. An object
 * held in the captures sets a flag when they are destroyed.
 */
#include <QTest>
#include <memory>

#include "controls/CallEventHandler.h"

using namespace controls;

namespace {

// Tells when the handler's captures are destroyed.
class Witness final {
public:
    explicit Witness(bool& destroyed) : destroyed_(destroyed) {}
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;
    ~Witness() { destroyed_ = true; }

private:
    bool& destroyed_;
};

}  // namespace

class CallEventHandlerTest : public QObject {
    Q_OBJECT
private slots:
    void handlerKeepsItsCapturesWhileItClearsOrReplacesItself();
    void emptyHandlerIsSkipped();
};

// A handler that drops itself must still run to its end with what it captured; the old one goes
// only after the call.
void CallEventHandlerTest::handlerKeepsItsCapturesWhileItClearsOrReplacesItself() {
    for (const bool replace : {false, true}) {
        bool destroyed = false;
        bool capturesAliveAfterwards = false;
        std::function<void(int&)> handler;
        // A std::function needs a copyable callable and Witness cannot be copied, so the closure
        // shares it; the flag is set when the last copy goes.
        handler = [&handler, &destroyed, &capturesAliveAfterwards,
                   witness = std::make_shared<Witness>(destroyed), replace](int& calls) {
            ++calls;
            if (replace) {
                handler = [](int&) {};
            } else {
                handler = nullptr;
            }
            capturesAliveAfterwards = !destroyed && witness != nullptr;
        };
        int calls = 0;
        CallEventHandler(handler, calls);
        QCOMPARE(calls, 1);
        QVERIFY(capturesAliveAfterwards);
        // The variable has already dropped the closure, so this also shows that nothing kept for
        // the call outlives it.
        QVERIFY(destroyed);
        QCOMPARE(bool(handler), replace);
    }
}

void CallEventHandlerTest::emptyHandlerIsSkipped() {
    const std::function<void(int&)> handler;
    int calls = 0;
    CallEventHandler(handler, calls);
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(CallEventHandlerTest)
#include "CallEventHandlerTest.moc"
