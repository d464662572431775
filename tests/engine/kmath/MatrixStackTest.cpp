#include <gtest/gtest.h>

#include "kmath/kmath.h"

namespace {

kmMat4 translation(float x) {
    kmMat4 m;
    return *kmMat4Translation(&m, x, 0, 0);
}

TEST(Mat4StackTest, GrowsBy50AndKeepsItems) {
    km_mat4_stack stack;
    km_mat4_stack_initialize(&stack);
    EXPECT_EQ(stack.capacity, 30);
    EXPECT_EQ(stack.item_count, 0);
    EXPECT_EQ(stack.top, nullptr);
    for (int i = 1; i <= 80; ++i) {
        const kmMat4 m = translation(static_cast<float>(i));
        km_mat4_stack_push(&stack, &m);
        if (i == 29) {
            EXPECT_EQ(stack.capacity, 30);
        }
        if (i == 30 || i == 79) {
            EXPECT_EQ(stack.capacity, 80);
        }
        EXPECT_EQ(stack.top, &stack.stack[i - 1]);
        EXPECT_EQ(stack.top->mat[12], static_cast<float>(i));
    }
    EXPECT_EQ(stack.capacity, 130);
    EXPECT_EQ(stack.item_count, 80);
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(stack.stack[i].mat[12], static_cast<float>(i + 1));
    }
    for (int i = 79; i >= 1; --i) {
        km_mat4_stack_pop(&stack);
        EXPECT_EQ(stack.top->mat[12], static_cast<float>(i));
    }
    km_mat4_stack_pop(&stack);
    EXPECT_EQ(stack.item_count, 0);
    EXPECT_EQ(stack.top, nullptr);
    EXPECT_DEATH(km_mat4_stack_pop(&stack), "Cannot pop an empty stack");
    km_mat4_stack_release(&stack);
    EXPECT_EQ(stack.capacity, 0);
    EXPECT_EQ(stack.stack, nullptr);
}

class GLMatrixTest : public ::testing::Test {
protected:
    void TearDown() override { kmGLReleaseStacks(); }

    static float topX(kmGLEnum mode) {
        kmMat4 m;
        kmGLGetMatrix(mode, &m);
        return m.mat[12];
    }
};

TEST_F(GLMatrixTest, ThreeStacksPushAndPopIndependently) {
    const kmGLEnum modes[] = {KM_GL_MODELVIEW, KM_GL_PROJECTION, KM_GL_TEXTURE};
    for (int i = 0; i < 3; ++i) {
        kmGLMatrixMode(modes[i]);
        kmGLLoadIdentity();
        kmGLTranslate(static_cast<float>(i + 1), 0, 0);
        kmGLPushMatrix();
        kmGLTranslate(100, 0, 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(topX(modes[i]), 101.0f + i);
    }
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    EXPECT_EQ(topX(KM_GL_PROJECTION), 2.0f);
    EXPECT_EQ(topX(KM_GL_MODELVIEW), 101.0f);
    EXPECT_EQ(topX(KM_GL_TEXTURE), 103.0f);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
    EXPECT_EQ(topX(KM_GL_MODELVIEW), 1.0f);
}

TEST_F(GLMatrixTest, MultMatrixPostMultipliesTheTop) {
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    kmMat4 scale;
    kmMat4Identity(&scale);
    scale.mat[0] = 3;
    kmGLTranslate(5, 0, 0);
    kmGLMultMatrix(&scale);
    kmMat4 top;
    kmGLGetMatrix(KM_GL_MODELVIEW, &top);
    EXPECT_EQ(top.mat[0], 3.0f);
    EXPECT_EQ(top.mat[12], 5.0f);
}

TEST_F(GLMatrixTest, GetMatrixWithUnknownModeLeavesOutput) {
    kmMat4 out;
    kmMat4Translation(&out, 7, 8, 9);
    kmGLGetMatrix(0, &out);
    EXPECT_EQ(out.mat[12], 7.0f);
    EXPECT_EQ(out.mat[0], 1.0f);
}

TEST_F(GLMatrixTest, ReleaseRebuildsWithIdentityAndModelviewCurrent) {
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLTranslate(4, 0, 0);
    kmGLReleaseStacks();

    kmMat4 projection;
    kmMat4Translation(&projection, 1, 2, 3);
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmMat4 identity;
    kmMat4Identity(&identity);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(projection.mat[i], identity.mat[i]);
    }
    kmGLTranslate(6, 0, 0);
    EXPECT_EQ(topX(KM_GL_MODELVIEW), 6.0f);
    EXPECT_EQ(topX(KM_GL_PROJECTION), 0.0f);
}

TEST_F(GLMatrixTest, ProgrammingErrorsAbort) {
    EXPECT_DEATH(kmGLMatrixMode(0x1234), "Invalid matrix mode specified");
    kmGLReleaseStacks();
    EXPECT_DEATH(kmGLPopMatrix(), "Cannot Pop empty matrix stack");
    kmGLMatrixMode(KM_GL_TEXTURE);
    kmGLPopMatrix();
    EXPECT_DEATH(kmGLPopMatrix(), "Cannot pop an empty stack");
}

}  // namespace
