// Task commands: shell commands with task logs, chattr through a fake tool, termination of
// processes that are not the test's children, and file signing verified by openssl.
#include "ks_os_commands.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace kestrova_common;
using namespace resttest;

namespace {

class OsCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log = captureLog();
        mkdir((root() + "/log").c_str(), 0755);
        // The fake chattr records its arguments, one per line, and prints what FAKE_OUT says.
        fakeTool("chattr",
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$KSM_TEST_TMP/chattr-args\"\n"
                 "printf '%s' \"$FAKE_OUT\"\n");
        unsetenv("FAKE_OUT");
        unlink((tmp() + "/chattr-args").c_str());
    }
    std::shared_ptr<Recorder> log;
};

} // namespace

TEST_F(OsCommands, ExecCommandStatusOutputAndLog)
{
    struct Case
    {
        const char* command;
        int status;
        const char* output;
    } cases[] = {{"true", 0, ""},
                 {"false", 1, ""},
                 {"sh -c 'exit 3'", 3, ""},
                 {"echo a", 0, "a\n"},
                 {"sh -c 'echo e >&2'", 0, "e\n"}};
    for (const auto& c : cases) {
        std::string output = "pre:";
        EXPECT_EQ(exec_command(c.command, output), c.status) << c.command;
        EXPECT_EQ(output, std::string("pre:") + c.output);
    }
    EXPECT_NE(log->all().find("Info: Execute OS command: echo a 2>&1\n"), std::string::npos);
    EXPECT_NE(log->all().find("Info: a\n"), std::string::npos);
    log->clear();
    std::string out;
    EXPECT_EQ(exec_command("echo quiet", out, true), 0);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(OsCommands, ExecCommandWritesTheTaskLogAndMasksSecrets)
{
    std::string out;
    EXPECT_EQ(exec_command(12, "echo hello PGPASSWORD=topsecret", out), 0);
    const std::string task = readFile(root() + "/log/task_12.log");
    EXPECT_NE(task.find("Execute OS command: echo hello PGPASSWORD=*** 2>&1"), std::string::npos);
    EXPECT_EQ(task.find("topsecret 2>&1"), std::string::npos);
    EXPECT_NE(log->all().find("Execute OS command: echo hello PGPASSWORD=***"), std::string::npos);
}

TEST_F(OsCommands, ChattrWrapperChecksAndRunsWithArguments)
{
    EXPECT_EQ(chattr_wrapper("", "+i"), 1);
    EXPECT_NE(log->all().find("int kestrova_common::chattr_wrapper(const string&, const string&): Both "
                              "arguments cannot be empty"),
              std::string::npos);
    EXPECT_EQ(chattr_wrapper("/f", "i"), 1);
    EXPECT_NE(log->all().find(": Arguments should begin with either '+' or '-'"), std::string::npos);
    EXPECT_FALSE(exists(tmp() + "/chattr-args"));

    const std::string hostile = "a b;touch h7-ran-marker 'q'";
    EXPECT_EQ(chattr_wrapper(hostile, "+i"), 0);
    EXPECT_EQ(readFile(tmp() + "/chattr-args"), "+i\n" + hostile + "\n");
    EXPECT_FALSE(exists("h7-ran-marker"));
    setenv("FAKE_OUT", "chattr: Operation not permitted", 1);
    EXPECT_EQ(chattr_wrapper("/f", "-i"), 1);
    EXPECT_NE(
        log->all().find(": Something went wrong during executing command: chattr: Operation not permitted"),
        std::string::npos);
}

TEST_F(OsCommands, MuteAndUnmuteByType)
{
    EXPECT_TRUE(mute_file("/x", 7, 2));
    EXPECT_FALSE(exists(tmp() + "/chattr-args"));
    EXPECT_TRUE(mute_file("/data/f;x", 7, 1));
    EXPECT_TRUE(unmute_file("-f", 7, 5));
    EXPECT_EQ(readFile(tmp() + "/chattr-args"), "+i\n/data/f;x\n-i\n./-f\n");
    const std::string task = readFile(root() + "/log/task_7.log");
    EXPECT_NE(task.find("Mute the file: /data/f;x"), std::string::npos);
    EXPECT_NE(task.find("Unmute the file: -f"), std::string::npos);
    fakeTool("chattr", "echo denied; exit 1\n");
    EXPECT_FALSE(mute_file("/y", 7, 4));
    EXPECT_NE(readFile(root() + "/log/task_7.log").find("Can't mute the file: /y"), std::string::npos);
}

TEST_F(OsCommands, SendSignal)
{
    EXPECT_TRUE(send_signal(1, 0, SIGTERM));
    EXPECT_FALSE(send_signal(1, 99999999, SIGTERM));
    EXPECT_TRUE(log->lines().empty());
    Target t;
    startTarget(t, "exec sleep 30");
    EXPECT_TRUE(send_signal(3, t.pid, SIGTERM));
    EXPECT_NE(readFile(root() + "/log/task_3.log")
                  .find("Sent signal Terminated to the process: " + std::to_string(t.pid)),
              std::string::npos);
}

TEST_F(OsCommands, TerminateProcess)
{
    EXPECT_FALSE(terminate_process(1, 0));
    EXPECT_FALSE(terminate_process(1, 99999999));
    EXPECT_NE(readFile(root() + "/log/task_1.log").find("Process with pid:99999999 does not exist"),
              std::string::npos);

    Target quick;
    startTarget(quick, "exec sleep 30");
    EXPECT_TRUE(terminate_process(2, quick.pid));

    Target stubborn;
    startTarget(stubborn, "trap '' TERM; exec sleep 30");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(terminate_process(2, stubborn.pid));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
    EXPECT_NE(readFile(root() + "/log/task_2.log")
                  .find("common terminating process pid:" + std::to_string(stubborn.pid) + ", timeout"),
              std::string::npos);
    EXPECT_TRUE(alive(stubborn.pid));
}

TEST_F(OsCommands, DigitalSignatureVerifiesWithOpenssl)
{
    const std::string keys = root() + "/keys";
    mkdir(keys.c_str(), 0700);
    writeFile(keys + "/master-key", "pass phrase\n", 0600);
    shell("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -aes-256-cbc -pass file:" + keys +
          "/master-key -out " + keys + "/secret-key.pem 2>/dev/null");
    shell("openssl pkey -in " + keys + "/secret-key.pem -passin file:" + keys + "/master-key -pubout -out " +
          tmp() + "/public.pem 2>/dev/null");
    const std::string file = tmp() + "/data; touch h7-ran-marker.bin";
    writeFile(file, "payload");
    const std::string signature = tmp() + "/sig 'x'.bin";
    ASSERT_EQ(create_digital_signature("sha256", file, signature, "5"), 0) << log->all();
    EXPECT_FALSE(exists("h7-ran-marker.bin"));
    EXPECT_EQ(shell("openssl dgst -sha256 -verify " + tmp() + "/public.pem -signature " +
                    shellQuote(signature) + " " + shellQuote(file)),
              "Verified OK\n");
    EXPECT_NE(readFile(root() + "/log/task_5.log").find("Create digital signature for " + file),
              std::string::npos);

    EXPECT_NE(create_digital_signature("sha256", tmp() + "/missing", signature, "5"), 0);
    const std::string task = readFile(root() + "/log/task_5.log");
    EXPECT_NE(task.find("Can't create digital signature for " + tmp() + "/missing"), std::string::npos);
    EXPECT_NE(task.find("Command: /usr/bin/openssl dgst -sign"), std::string::npos);
}
