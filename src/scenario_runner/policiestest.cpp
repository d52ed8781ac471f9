/*
 * Takes a policy and a rule inside it through create, read, change and delete. The steps are
 * written out here instead of going through runCrud, because two keys are alive at once and the
 * second command chain depends on the first. scenario::runIterations calls iteration once per
 * configured sequence; the policy id links the steps, and a zero id or an empty read fails its
 * check.
 */
#include "policiestest.h"

#include "scenariosteps.h"

namespace {

void iteration(const TestSequence& test)
{
    using namespace scenario;
    MainTest* runner = MainTest::getInstance();
    QVariantList parList = runner->getParams(test, QStringLiteral("createPolicy"));
    // keyOf maps a failed, non-numeric or non-positive result to 0, so one comparison covers every
    // failed creation.
    const unsigned policyId = keyOf(runCatalogue(QStringLiteral("createPolicy"), parList));
    SCENARIO_CHECK(policyId != 0, execText(QStringLiteral("createPolicy"), QStringLiteral("parList"),
                                           QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getPolicy"), {int(policyId)}).toList().isEmpty(),
                   QLatin1Char('!') + execText(QStringLiteral("getPolicy"),
                                               QStringLiteral("QVariantList{static_cast<int>(policyId)}"),
                                               QStringLiteral(".toList().isEmpty()")));
    stepPause();
    parList = runner->getParams(test, QStringLiteral("updatePolicyValues"));
    // The configured first value only holds the place of the id, which is not known until the
    // policy exists. An empty list stays empty.
    if (!parList.isEmpty())
        parList[0] = policyId;
    SCENARIO_CHECK(runCatalogue(QStringLiteral("updatePolicyValues"), parList).toBool(),
                   execText(QStringLiteral("updatePolicyValues"), QStringLiteral("parList"),
                            QStringLiteral(".toBool()")));
    stepPause();

    // The rule belongs to the policy just created: its id takes the first place.
    parList = runner->getParams(test, QStringLiteral("createPolicyRule"));
    if (!parList.isEmpty())
        parList.removeFirst();
    // Prepending works for an empty list as well: with policyId 12, [0, a, b] becomes [12, a, b]
    // and [] becomes [12].
    parList.prepend(policyId);
    const unsigned policyRuleId = keyOf(runCatalogue(QStringLiteral("createPolicyRule"), parList));
    SCENARIO_CHECK(policyRuleId != 0, execText(QStringLiteral("createPolicyRule"), QStringLiteral("parList"),
                                               QStringLiteral(".toInt()")));
    stepPause();
    SCENARIO_CHECK(!runCatalogue(QStringLiteral("getPolicyRule"), {int(policyRuleId)}).toList().isEmpty(),
                   QLatin1Char('!') + execText(QStringLiteral("getPolicyRule"),
                                               QStringLiteral("QVariantList{static_cast<int>(policyRuleId)}"),
                                               QStringLiteral(".toList().isEmpty()")));
    stepPause();

    // The rule goes before its policy.
    if (!runner->isFill()) {
        // In fill mode both deletes are skipped, so the policy and its rule remain in the
        // catalogue.
        runCatalogue(QStringLiteral("deletePolicyRule"), {int(policyRuleId), true});
        stepPause();
        runCatalogue(QStringLiteral("deletePolicy"), {int(policyId), true});
        stepPause();
    }
}

} // namespace

void PoliciesTest::operatePolicies()
{
    scenario::runIterations(QString::fromLatin1(metaObject()->className()), QStringLiteral("operatePolicies"),
                            1, iteration);
}
